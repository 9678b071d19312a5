#include "gravlo/core/TileCell.h"

namespace gravlo {

QString TileCell::key() const
{
    const QChar zoomLetter(char16_t(u'a' + zoom));
    return zoomLetter + QStringLiteral(":%1:%2").arg(QString::number(column), QString::number(row));
}

TileCell TileCell::parent(int level) const
{
    // A shift rounds downward, so column -1 stays in the copy of the world to the west.
    return {column >> (zoom - level), row >> (zoom - level), level};
}

QList<TileCell> TileCell::children(int level) const
{
    const int steps = level - zoom;
    QList<TileCell> cells;
    for (int across = 0; across < 1 << steps; ++across) {
        for (int down = 0; down < 1 << steps; ++down)
            cells.append({(column << steps) + across, (row << steps) + down, level});
    }
    return cells;
}

} // namespace gravlo
