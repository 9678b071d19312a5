/*
 * Derives foreground and background from the window's visibility, minimised state and exposure and
 * from the application's state; news of each ends in followWindow(), which emits the changes. Both
 * quit() and Qt's aboutToQuit lead to announceExit().
 */
#include "platform/linux/WindowLifecycle.h"

#include "platform/Surface.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace pelorin {

WindowLifecycle::WindowLifecycle(Surface &surface)
    : window_(surface.window())
{
    window_.installEventFilter(this);
    connect(&window_, &QWindow::visibilityChanged, this, &WindowLifecycle::followWindow);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &WindowLifecycle::followWindow);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &WindowLifecycle::announceExit);
    connect(&surface, &Surface::backLeftToPlatform, this,
            [this] { window_.setWindowStates(window_.windowStates() | Qt::WindowMinimized); });
}

void WindowLifecycle::bringToFront()
{
    // Clears one flag alone, so a window that was maximised before it was minimised comes back
    // maximised.
    window_.setWindowStates(window_.windowStates() & ~Qt::WindowMinimized);
    window_.setVisible(true);
    window_.raise();
    window_.requestActivate();
}

void WindowLifecycle::quit()
{
    // Queued, so a caller such as the close event's filter returns first. The listeners of exiting
    // have then run before the loop is told to stop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            announceExit();
            QCoreApplication::exit();
        },
        Qt::QueuedConnection);
}

bool WindowLifecycle::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        // The window stays up, so that the app exits from the foreground.
        event->ignore();
        quit();
        return true;
    }
    // Wayland tells of a minimised window in no other way.
    if (event->type() == QEvent::Expose) {
        isObscured_ = !window_.isExposed();
        followWindow();
    }
    return false;
}

void WindowLifecycle::followWindow()
{
    const bool isInFront = window_.isVisible() && !window_.windowStates().testFlag(Qt::WindowMinimized)
                           && !isObscured_ && QGuiApplication::applicationState() != Qt::ApplicationSuspended;
    // One minimising may be reported several times, but only the first report differs from
    // isInFront_ and emits. Nothing is emitted once the exit is announced.
    if (hasExited_ || std::exchange(isInFront_, isInFront) == isInFront)
        return;
    if (isInFront)
        emit activated();
    else
        emit deactivated();
}

void WindowLifecycle::announceExit()
{
    // After quit() has announced the exit, aboutToQuit comes here again as the loop ends; the flag
    // silences it.
    if (!std::exchange(hasExited_, true))
        emit exiting();
}

} // namespace pelorin
