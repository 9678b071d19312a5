#pragma once

#include <QObject>

namespace pelorin {

class Clipboard;
class Clock;
class Toast;

/// Hands a text to a tester through the clipboard, and says so a moment later.
class Handout : public QObject
{
public:
    Handout(Clock &clock, Clipboard &clipboard, Toast &toast);

    void copy(const QString &text, const QString &notice);

private:
    Clock &clock_;
    Clipboard &clipboard_;
    Toast &toast_;
};

} // namespace pelorin
