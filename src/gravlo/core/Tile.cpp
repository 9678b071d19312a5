/*
 * Fills, empties and fades one map tile, whose layers are child items stacked over its own
 * picture. init() leaves it hidden, show() or showNow() reveals it, and destroy() strips it for
 * reuse. Direct opacity changes stop the running fade first, or its next step would overwrite
 * them.
 */
#include "gravlo/core/Tile.h"

#include <QPainter>

namespace gravlo {
namespace {

using namespace std::chrono_literals;

constexpr auto fadeTime = 400ms;

QImage errorPicture(QSize size, bool background)
{
    constexpr QRect badge(0, 0, 32, 32);
    // Without a background the picture is just the 32 by 32 badge; with one, a size of 20 by 256
    // yields 32 by 256.
    QImage picture(background ? size.expandedTo(badge.size()) : badge.size(),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (background)
        painter.fillRect(QRect({}, size), QColor(0x808080));
    painter.fillRect(badge, QColor(0x444444));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x888888));
    painter.drawPolygon(QPolygon{{8, 4}, {4, 8}, {24, 28}, {28, 24}});
    painter.drawPolygon(QPolygon{{24, 4}, {28, 8}, {8, 28}, {4, 24}});
    return picture;
}

} // namespace

Tile::Tile(pelorin::FrameClock &frames, const TileCell &cell)
    : fade_(frames)
{
    Tile::init(cell);
    ++count;
}

void Tile::init(const TileCell &cell)
{
    cell_ = cell;
    hide();
}

void Tile::destroy()
{
    fade_.stop();
    qDeleteAll(childItems());
    setPicture({});
}

void Tile::addLayer(const QImage &picture, bool smoothed)
{
    auto *layer = new PictureView(this);
    layer->setSmooth(smoothed);
    layer->setPicture(picture);
}

void Tile::paintError(QSize size, bool background)
{
    setPicture(errorPicture(size, background));
}

void Tile::show()
{
    // Fading from the present opacity means that a second call at 0.4 goes on from there instead
    // of starting over.
    if (isInSmoothMap())
        fade_.start({.from = opacity(), .to = 1, .duration = fadeTime},
                    [this](double value) { setOpacity(value); });
    else
        showNow();
}

void Tile::showNow()
{
    fade_.stop();
    setOpacity(1);
}

void Tile::hide()
{
    fade_.stop();
    setOpacity(0);
}

bool Tile::isInSmoothMap() const
{
    // The nearest ancestor that has the property decides, even when it says false. A tile without
    // a parent appears at once.
    for (const QQuickItem *outer = parentItem(); outer; outer = outer->parentItem()) {
        if (const QVariant flag = outer->property("issmooth"); flag.isValid())
            return flag.toBool();
    }
    return false;
}

} // namespace gravlo
