/*
 * Passes calls on to a QQuickItem held through a guarded pointer, which turns null when the item
 * is destroyed. Changes of position, size, opacity and visibility go through set(), which writes
 * them as QML properties. Lookup by path walks the tree of child items with search(), and hit
 * tests map surface points into the item's own coordinates.
 */
#include "platform/View.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace pelorin {
namespace {

struct Match {
    QQuickItem *item = nullptr;
    int depth = 0;

    // A visible match at depth 3 beats a hidden one at depth 0. On a full tie this is false, so
    // the match found first stays.
    bool beats(const Match &other) const
    {
        if (!other.item)
            return true;
        return item->isVisible() != other.item->isVisible() ? item->isVisible() : depth < other.depth;
    }
};

// Goes depth first through all descendants, looking for names[next]. For "dialog.ok", a child
// named "dialog" moves the search below it on to "ok", which may lie any number of levels down;
// under other children "dialog" is still sought.
void search(const QQuickItem *parent, const QList<QStringView> &names, qsizetype next, int depth, Match &best)
{
    for (QQuickItem *child : parent->childItems()) {
        const bool named = child->objectName() == names[next];
        const bool last = next == names.size() - 1;
        if (const Match match{child, depth}; named && last && match.beats(best))
            best = match;
        search(child, names, named && !last ? next + 1 : next, depth + 1, best);
    }
}

} // namespace

View::View(QQuickItem *item)
    : item_(item)
{}

QQuickItem *View::item() const
{
    // The cast holds because the constructor takes nothing but a QQuickItem.
    return static_cast<QQuickItem *>(item_.data());
}

View View::operator[](const QString &path) const
{
    Match best;
    // An empty path would split into one empty name and match an element that has no name.
    if (item_ && !path.isEmpty())
        search(item(), QStringView(path).split(u'.'), 0, 0, best);
    return View(best.item);
}

View View::parent() const
{
    return item_ ? View(item()->parentItem()) : View();
}

QList<View> View::children() const
{
    if (!item_)
        return {};
    QList<View> views;
    for (QQuickItem *child : item()->childItems())
        views.append(View(child));
    return views;
}

QString View::name() const
{
    return item_ ? item_->objectName() : QString();
}

void View::setName(const QString &name) const
{
    if (item_)
        item_->setObjectName(name);
}

bool View::isVisible() const
{
    return item_ && item()->isVisible();
}

void View::setVisible(bool visible) const
{
    set("visible", visible);
}

double View::opacity() const
{
    return item_ ? item()->opacity() : 0;
}

void View::setOpacity(double opacity) const
{
    set("opacity", opacity);
}

void View::setOn(bool on) const
{
    setSegment(on ? QStringLiteral("on") : QStringLiteral("off"));
}

QVariant View::get(const char *property) const
{
    return item_ ? item_->property(property) : QVariant();
}

void View::set(const char *property, const QVariant &value) const
{
    if (item_ && !QQmlProperty::write(item_, QString::fromLatin1(property), value))
        qWarning("The view \"%s\" has no property \"%s\" for that value", qPrintable(name()), property);
}

double View::x() const
{
    return item_ ? item()->x() : 0;
}

double View::y() const
{
    return item_ ? item()->y() : 0;
}

double View::width() const
{
    return item_ ? item()->width() : 0;
}

double View::height() const
{
    return item_ ? item()->height() : 0;
}

void View::setPosition(QPointF position) const
{
    setX(position.x());
    setY(position.y());
}

void View::setSize(QSizeF size) const
{
    setWidth(size.width());
    setHeight(size.height());
}

void View::setScale(double scale) const
{
    if (!item_)
        return;
    // An item scales about its centre by default, which would shift its top left corner.
    item()->setTransformOrigin(QQuickItem::TopLeft);
    item()->setScale(scale);
}

void View::settleLayout() const
{
    if (!isVisible())
        return;
    // Children come first, so that a row or column is arranged after whatever it contains. A
    // hidden view is skipped with all that lies below it.
    for (const View &child : children())
        child.settleLayout();
    item()->ensurePolished();
}

QRectF View::surfaceRect() const
{
    return item_ ? item()->mapRectToScene({0, 0, width(), height()}) : QRectF();
}

QPointF View::fromSurface(QPointF surfacePoint) const
{
    return item_ ? item()->mapFromScene(surfacePoint) : QPointF();
}

bool View::covers(QPointF surfacePoint) const
{
    return item_ && item()->contains(fromSurface(surfacePoint));
}

bool View::isHit(QPointF surfacePoint) const
{
    if (!isVisible() || !covers(surfacePoint))
        return false;
    // Only parents that clip can hide the point. If a child reaches from 90 to 140 in a clipping
    // parent 100 wide, a point at 120 is on the child but is no hit.
    for (View outer = parent(); outer; outer = outer.parent()) {
        if (outer.item()->clip() && !outer.covers(surfacePoint))
            return false;
    }
    return true;
}

void View::destroy() const
{
    delete item();
}

void View::removeAllChildren() const
{
    // children() returns a list of its own, so deleting items does not disturb the loop.
    for (const View &child : children())
        child.destroy();
}

} // namespace pelorin
