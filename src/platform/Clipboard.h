#pragma once

#include <QString>

namespace pelorin {

/// The system's text clipboard.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString &text) = 0;
};

} // namespace pelorin
