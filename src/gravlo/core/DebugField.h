#pragma once

#include "platform/FrameClock.h"

#include <QQuickPaintedItem>

namespace gravlo {

class TileGrid;

/// A read-out of a grid's figures in its bottom right corner. To see it, make the grid its parent item;
/// it then updates on every frame.
class DebugField final : public QQuickPaintedItem
{
public:
    DebugField(pelorin::FrameClock &frames, const TileGrid &grid);

    const QString &text() const { return text_; }
    void moveToCorner();
    void paint(QPainter *painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void onEnterFrame();
    QStringList figures() const;
    void setText(const QString &text);

    pelorin::Clock &clock_;
    const TileGrid &grid_;
    pelorin::FrameLoop frameLoop_;
    pelorin::Millis lastFrameTime_{};
    double fps_ = 30;
    QString text_;
};

} // namespace gravlo
