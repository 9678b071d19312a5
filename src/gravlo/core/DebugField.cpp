/*
 * Draws labelled figures about a grid, its tile well and its painter as a block of text. Entering
 * a window starts the frame loop and leaving it stops the loop. On each frame the figures are
 * gathered afresh and go through setText(), which resizes the item, puts it back in the corner and
 * asks for a repaint.
 */
#include "gravlo/core/DebugField.h"

#include "gravlo/core/TileGrid.h"

#include <QFile>
#include <QPainter>

namespace gravlo {
namespace {

constexpr double cornerGap = 15;
constexpr QMarginsF padding(4, 2, 4, 2);

QFont textFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

/// The process's resident memory; 0 where the system does not tell it this way.
double megabytesInUse()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Once the white space is simplified, the word after "VmRSS:" is the size in kB, so 204800
    // gives 200. If the label is absent, indexOf() returns -1 and the first word is read, which is
    // no number and gives 0.
    const QByteArrayList words = status.readAll().simplified().split(' ');
    return words.value(words.indexOf("VmRSS:") + 1).toDouble() / 1024;
}

QString figure(const QString &label, double value, int decimals = 0)
{
    return label + ": " + QString::number(value, 'f', decimals);
}

} // namespace

DebugField::DebugField(pelorin::FrameClock &frames, const TileGrid &grid)
    : clock_(frames.clock())
    , grid_(grid)
    , frameLoop_(frames)
{
    setObjectName("debugField");
    setFillColor(Qt::white);
    setText("messages");
}

void DebugField::moveToCorner()
{
    setPosition({grid_.width() - width() - cornerGap, grid_.height() - height() - cornerGap});
}

void DebugField::paint(QPainter *painter)
{
    painter->setFont(textFont());
    painter->setPen(Qt::black);
    painter->drawText(boundingRect().marginsRemoved(padding), Qt::TextDontClip, text_);
}

void DebugField::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // Starting the clock afresh keeps the time spent outside a window from counting as one very
    // long frame.
    lastFrameTime_ = clock_.sinceLaunch();
    if (data.window)
        frameLoop_.start([this] { onEnterFrame(); });
    else
        frameLoop_.stop();
}

void DebugField::onEnterFrame()
{
    using namespace std::chrono_literals;
    const pelorin::Millis now = clock_.sinceLaunch();
    // The floor of 1 ms prevents a division by zero when two frames share a time. The rate is then
    // smoothed: from 30, a frame of 20 ms (50 per second) moves it to 32.
    const pelorin::Millis elapsed = std::max(1ms, now - std::exchange(lastFrameTime_, now));
    fps_ = 0.9 * fps_ + 0.1 * (1.0s / elapsed);
    setText(figures().join(u'\n'));
}

QStringList DebugField::figures() const
{
    const TileWell &well = grid_.well();
    const ITilePainter &painter = grid_.tilePainter();
    double layers = 0;
    for (const QQuickItem *tile : well.childItems())
        layers += double(tile->childItems().size());
    return {
        figure("tx", grid_.getMatrix().dx(), 3),
        figure("ty", grid_.getMatrix().dy(), 3),
        figure("sc", grid_.view().scale(), 4),
        figure("fps", fps_),
        figure("current child count", double(well.childItems().size())),
        figure("current child of tile count", layers),
        figure("visible tile count", double(well.getVisibleTiles().size())),
        figure("blank count", well.blankCount()),
        figure("recently used tiles", well.recentlySeenCount()),
        figure("tiles created", Tile::count),
        figure("queue length", painter.getQueueCount()),
        figure("requests", painter.getRequestCount()),
        figure("finished (cached) tiles", painter.getCacheSize()),
        figure("cachedLoaders", painter.getLoaderCacheCount()),
        figure("memory", megabytesInUse(), 1) + "MB",
    };
}

void DebugField::setText(const QString &text)
{
    text_ = text;
    // The size has to be set before moveToCorner(), which subtracts it from the grid's. The
    // padding added here is what paint() takes off again.
    setSize(QFontMetricsF(textFont()).size(0, text).grownBy(padding));
    moveToCorner();
    update();
}

} // namespace gravlo
