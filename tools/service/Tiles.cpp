#include "service/Tiles.h"

#include <QPainter>

namespace pelorin::standin {

QColor tileColour(int zoom, int column, int row)
{
    // An odd stride visits all 256 values, and a large one sets neighbours apart for the eye.
    const auto channel = [](int index) { return int((128 + unsigned(index) * 37) % 256); };
    return {channel(zoom), channel(column), channel(row)};
}

QImage drawTile(int zoom, int column, int row, int size)
{
    const QColor colour = tileColour(zoom, column, row);
    QImage tile(size, size, QImage::Format_RGB32);
    tile.fill(colour);

    QPainter painter(&tile);
    QFont font;
    font.setPixelSize(size / 12);
    painter.setFont(font);
    painter.setPen(qGray(colour.rgb()) < 128 ? Qt::white : Qt::black);
    painter.drawText(QRect(size / 4, size / 4, size / 2, size / 2), Qt::AlignCenter,
                     QStringLiteral("z %1\nx %2\ny %3").arg(zoom).arg(column).arg(row));
    return tile;
}

} // namespace pelorin::standin
