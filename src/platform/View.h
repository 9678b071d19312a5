#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QVariant>

class QQuickItem;

namespace pelorin {

/// A handle on one element of the artwork. Copies refer to the same element.
///
/// A handle may be empty, and becomes so when its element is destroyed; it then ignores every change,
/// answers with zero values and is never hit. Positions and sizes are in the parent's units unless
/// they are called surface pixels.
class View
{
public:
    View() = default;
    explicit View(QQuickItem *item);

    explicit operator bool() const { return !item_.isNull(); }
    bool operator==(const View &other) const { return item_ == other.item_; }
    QQuickItem *item() const;

    /// The descendant at \a path: instance names joined by dots, each a descendant of the one before.
    /// Of several matches a visible one wins, then the one nearest to this view.
    View operator[](const QString &path) const;
    View parent() const;
    QList<View> children() const;
    QString name() const;
    void setName(const QString &name) const;

    /// True when this view and all its parents are shown.
    bool isVisible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    double opacity() const;
    void setOpacity(double opacity) const;
    /// A disabled control is drawn at half opacity.
    bool isEnabled() const { return opacity() == 1; }
    void setEnabled(bool enabled) const { setOpacity(enabled ? 1 : 0.5); }

    QString text() const { return get("text").toString(); }
    void setText(const QString &text) const { set("text", text); }
    /// The labelled state that the view shows.
    QString segment() const { return get("segment").toString(); }
    void setSegment(const QString &segment) const { set("segment", segment); }
    /// Shows the segment "on" or "off".
    void setOn(bool on) const;
    /// Any other property that the artwork declares. Setting one ends its binding.
    QVariant get(const char *property) const;
    void set(const char *property, const QVariant &value) const;

    double x() const;
    double y() const;
    double width() const;
    double height() const;
    void setX(double x) const { set("x", x); }
    void setY(double y) const { set("y", y); }
    void setWidth(double width) const { set("width", width); }
    void setHeight(double height) const { set("height", height); }
    void setPosition(QPointF position) const;
    void setSize(QSizeF size) const;
    /// Scales about the view's top left corner.
    void setScale(double scale) const;
    /// Rows and columns arrange themselves before the next frame; this makes those below do it now.
    void settleLayout() const;

    QRectF surfaceRect() const;
    QPointF fromSurface(QPointF surfacePoint) const;
    /// The point lies on the view, be it visible or not.
    bool covers(QPointF surfacePoint) const;
    /// The point lies on the view where the user can see it: it is visible, and not clipped away there.
    bool isHit(QPointF surfacePoint) const;

    /// Takes a view made by Surface::create() off the surface, for good.
    void destroy() const;
    void removeAllChildren() const;

private:
    QPointer<QObject> item_;
};

} // namespace pelorin
