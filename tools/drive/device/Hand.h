#pragma once

#include "drive/device/ScriptedDevice.h"

#include <QEvent>

namespace pelorin::drive {

/// The user: sends real pointer and key events to a device's window. Points are in surface pixels.
class Hand
{
public:
    explicit Hand(ScriptedDevice &device);

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    /// One move a frame, in a straight line.
    void slide(QPointF from, QPointF to, Millis time);
    void drag(QPointF from, QPointF to, Millis time);
    void doubleClick(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void turnWheel(QPointF point, int notches);
    /// A wheel turned by \a notches, which may be parts of one; positive y away from the user.
    void turnWheel(QPointF point, QPointF notches);
    /// Two fingers on a touchpad, by \a pixels; positive y moves the content down.
    void swipeTouchpad(QPointF point, QPointF pixels);

    /// Pauses, as a user does between two taps, and then taps the point.
    void tap(QPointF point);
    /// Pauses, scrolls the view at \a path into its window if need be, and taps its centre.
    /// False when no such view is visible.
    bool tap(const QString &path);

    void pressKey(Qt::Key key);
    /// Replaces the text of the focused text field. False when none has the focus.
    bool type(const QString &text);

    /// The view at \a path, with the layout brought up to date.
    View find(const QString &path) const;

private:
    void sendMouse(QEvent::Type type, QPointF point, Qt::KeyboardModifiers modifiers = {});
    void sendKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {});
    void touch(QPointF point);
    void sendWheel(QPointF point, QPoint pixels, QPoint angle);
    void scrollIntoWindow(const View &view);

    ScriptedDevice &device_;
};

} // namespace pelorin::drive
