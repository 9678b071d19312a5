#pragma once

#include "platform/View.h"

#include <QHash>
#include <QObject>

#include <memory>

class QColor;
class QImage;
class QKeyEvent;
class QPointerEvent;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace pelorin {

enum class Key { Back, Enter, Other };

struct KeyPress {
    Key key = Key::Other;
    /// Set by a listener to keep the platform from acting on the key.
    bool consumed = false;
};

/// The window that shows the artwork, and the source of pointer and key events.
///
/// It follows one pointer, be it a mouse or the first finger. Points are in surface pixels.
class Surface : public QObject
{
    Q_OBJECT

public:
    explicit Surface(QSize size);
    ~Surface() override;

    QQuickWindow &window() const { return *window_; }
    QQmlEngine &engine() const { return *engine_; }
    /// The parent of every view.
    View root() const;

    /// Makes a view from a file of the artwork, named without its ending ("dialogs/login"), as the
    /// topmost child of \a parent, which owns it.
    View create(const QString &artwork, const View &parent, const QVariantMap &properties = {});
    /// Sets a property of the artwork's `Theme`, which all views read.
    void setThemeProperty(const char *property, const QVariant &value);
    /// Leaves out of the first frame what the artwork marks as not shown there (`Theme.complete`), so that
    /// the window shows sooner. It is made after that frame, or at completeArtwork(), whichever comes first.
    /// Call it before any view is made.
    void deferUntilFirstFrame();
    /// Makes now what was left out of the first frame.
    void completeArtwork();
    /// Makes \a image available to the artwork, and returns the `source` under which it is. It takes
    /// the place of the last image published as \a name; a null image only frees that one.
    QUrl publishImage(const QString &name, const QImage &image);

    QSize size() const;
    int getStageWidth() const { return size().width(); }
    int getStageHeight() const { return size().height(); }
    void setColor(const QColor &color);
    /// What the surface shows at this moment.
    QImage grab() const;

    /// Where the pointer was last seen.
    QPointF pointer() const { return pointer_; }
    /// The followed finger, or the mouse's button, is down: from its press to its release, whatever the
    /// listeners make of them.
    bool isPressed() const { return followedPoint_.has_value(); }
    /// Takes the keyboard focus from whichever text field has it, which lowers the soft keyboard.
    void clearFocus();

signals:
    void pressed(QPointF point);
    /// Only between a press and its release.
    void moved(QPointF point);
    void released(QPointF point);
    /// The mouse has gone out of the window.
    void pointerLeft();
    void doubleClicked(QPointF point, Qt::KeyboardModifiers modifiers);
    /// \a notches is positive away from the user.
    void wheelTurned(QPointF point, double notches);
    /// A wheel or a touchpad asks to scroll what lies under \a point: by \a pixels of the surface (a
    /// touchpad), or by \a notches of a wheel. Positive values move the content down and to the right.
    void wheelScrolled(QPointF point, QPointF pixels, QPointF notches);
    /// Comes before the focused text field sees the key.
    void keyPressed(pelorin::KeyPress &press);
    /// No listener consumed a press of Back.
    void backLeftToPlatform();
    void resized();
    void orientationChanged();
    /// What was left out of the first frame has been made.
    void artworkCompleted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class PublishedImages;

    QQmlComponent &component(const QString &artwork);
    void followPointer(const QPointerEvent &event);
    bool offerKey(const QKeyEvent &event);

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    PublishedImages *images_;  // the engine's
    QObject *theme_ = nullptr; // the engine's
    QHash<QString, QQmlComponent *> components_;
    QSize announcedSize_;
    QPointF pointer_;
    std::optional<int> followedPoint_;
};

} // namespace pelorin
