#pragma once

#include <QObject>

namespace pelorin {

/// Tells when the app comes to the front, goes to the background and ends.
///
/// The app is launched in front. A mere loss of the keyboard focus is no deactivation.
class Lifecycle : public QObject
{
    Q_OBJECT

public:
    /// Asks for the app to be shown; activated() follows if it was in the background.
    virtual void bringToFront() = 0;
    /// Ends the app once the current event has been handled; exiting() comes first.
    virtual void quit() = 0;

signals:
    void activated();
    void deactivated();
    /// Comes once, while every service still works. No event loop runs after it.
    void exiting();
};

} // namespace pelorin
