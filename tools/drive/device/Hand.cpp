/*
 * Turns gestures into Qt mouse, wheel and key events and sends them straight to the device's
 * window. Pointer gestures are built from press, move and release, which meet in sendMouse(), and
 * time passes between them only through the device's wait(). Public gestures let the device settle
 * after their events, so whatever an event has made due runs before the next gesture starts. Taps
 * by path also look up the view and drag its clipping parents until its centre shows.
 */
#include "drive/device/Hand.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace pelorin::drive {
namespace {

constexpr Millis pauseBeforeTap = 300ms;
constexpr Millis tapLength = 50ms;
constexpr Millis frameLength = 16ms;

/// The nearest parent that clips \a view away at its centre.
View hidingWindow(const View &view)
{
    const QPointF centre = view.surfaceRect().center();
    for (View outer = view.parent(); outer; outer = outer.parent()) {
        // The clip area is shortened by 2 pixels at the top and bottom, so a centre right on the
        // edge counts as hidden.
        if (outer.item()->clip() && !outer.surfaceRect().adjusted(0, 2, 0, -2).contains(centre))
            return outer;
    }
    return {};
}

} // namespace

Hand::Hand(ScriptedDevice &device)
    : device_(device)
{}

void Hand::sendMouse(QEvent::Type type, QPointF point, Qt::KeyboardModifiers modifiers)
{
    QQuickWindow &window = device_.surface.window();
    // A move changes no button but has the left one held; a release changes the left one and
    // leaves none held.
    QMouseEvent event(type, point, point, window.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
    // Virtual time, so speeds that Qt works out from timestamps match the scripted gesture and not
    // the speed of the machine.
    event.setTimestamp(device_.clock.sinceLaunch().count());
    // The event is sent to whatever lies under the point, so the layout has to be current first.
    device_.surface.root().settleLayout();
    QCoreApplication::sendEvent(&window, &event);
    device_.settle();
}

void Hand::press(QPointF point)
{
    sendMouse(QEvent::MouseButtonPress, point);
}

void Hand::move(QPointF point)
{
    sendMouse(QEvent::MouseMove, point);
}

void Hand::release(QPointF point)
{
    sendMouse(QEvent::MouseButtonRelease, point);
}

void Hand::slide(QPointF from, QPointF to, Millis time)
{
    // A slide of 50ms moves after 16, 32, 48 and 50ms. The last move lands exactly on the end
    // point, without rounding. A time of zero still sends that one move, and never reaches the
    // division.
    Millis elapsed{};
    do {
        const Millis step = std::min(frameLength, time - elapsed);
        elapsed += step;
        device_.wait(step);
        move(elapsed < time ? from + (to - from) * double(elapsed.count()) / double(time.count()) : to);
    } while (elapsed < time);
}

void Hand::drag(QPointF from, QPointF to, Millis time)
{
    press(from);
    slide(from, to, time);
    release(to);
}

// The second press comes 100ms after the first. Qt reports it as a press followed by a
// double-click event, and only that last event carries the modifiers.
void Hand::doubleClick(QPointF point, Qt::KeyboardModifiers modifiers)
{
    touch(point);
    device_.wait(tapLength);
    press(point);
    sendMouse(QEvent::MouseButtonDblClick, point, modifiers);
    release(point);
}

void Hand::turnWheel(QPointF point, int notches)
{
    turnWheel(point, QPointF(0, notches));
}

void Hand::turnWheel(QPointF point, QPointF notches)
{
    // Qt counts 120 units to a notch, so half a notch is sent as 60.
    sendWheel(point, {}, (notches * QWheelEvent::DefaultDeltasPerStep).toPoint());
}

void Hand::swipeTouchpad(QPointF point, QPointF pixels)
{
    // A touchpad tells the angle too, as if it were a wheel.
    sendWheel(point, pixels.toPoint(), pixels.toPoint());
}

// A wheel passes null pixels and gives only the angle; a touchpad gives both.
void Hand::sendWheel(QPointF point, QPoint pixels, QPoint angle)
{
    QWheelEvent event(point, point, pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&device_.surface.window(), &event);
    device_.settle();
}

void Hand::touch(QPointF point)
{
    press(point);
    device_.wait(tapLength);
    release(point);
}

void Hand::tap(QPointF point)
{
    device_.wait(pauseBeforeTap);
    touch(point);
}

bool Hand::tap(const QString &path)
{
    device_.wait(pauseBeforeTap);
    // Looked up after the pause, since actions that fall due in it may change the views.
    const View view = find(path);
    scrollIntoWindow(view);
    if (!view.isVisible())
        return false;
    touch(view.surfaceRect().center());
    return true;
}

// Drags the nearest hiding parent, then looks again, as an outer one may still hide the view.
void Hand::scrollIntoWindow(const View &view)
{
    while (const View window = view.isVisible() ? hidingWindow(view) : View()) {
        const QRectF area = window.surfaceRect();
        const double before = view.surfaceRect().center().y();
        const double reach = area.height() * 0.4;
        // The finger travels twice this, at most 80% of the area. With an area from 0 to 1000 and
        // the view's centre at 2100, half is cut from -800 to -400, so the finger goes from 900 up
        // to 100. If the content follows it fully, the centre is then at 1300, and a second drag
        // brings it to 500.
        const double half = std::clamp((area.center().y() - before) / 2, -reach, reach);
        // Along the edge, where no control lies that would take the drag for itself.
        const QPointF from(area.right() - 2, area.center().y() - half);
        const QPointF to(from.x(), area.center().y() + half);

        press(from);
        slide(from, to, 160ms);
        // A finger that has come to rest throws nothing. It is also too slow for a tap.
        slide(to, to + QPointF(0, 1), 240ms);
        release(to + QPointF(0, 1));
        device_.wait(pauseBeforeTap);
        // Content at its end no longer follows the finger; without this check the loop would not
        // finish.
        if (std::abs(view.surfaceRect().center().y() - before) < 2)
            return;
    }
}

// Does not settle, so that a caller can send several keys as one step and settle once.
void Hand::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&device_.surface.window(), &event);
    }
}

void Hand::pressKey(Qt::Key key)
{
    sendKey(key);
    device_.settle();
}

bool Hand::type(const QString &text)
{
    const QQuickItem *field = device_.surface.window().activeFocusItem();
    if (!field || !field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return false;

    // Selects all and deletes it, so the commit below replaces the old text, and an empty text
    // just clears the field.
    sendKey(Qt::Key_A, Qt::ControlModifier);
    sendKey(Qt::Key_Backspace);
    // As a soft keyboard delivers it.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(device_.surface.window().focusObject(), &commit);
    device_.settle();
    return true;
}

View Hand::find(const QString &path) const
{
    const View root = device_.surface.root();
    root.settleLayout();
    return root[path];
}

} // namespace pelorin::drive
