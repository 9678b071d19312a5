#pragma once

#include "gravlo/core/Coordinate.h"

#include <QList>

namespace gravlo {

/// The place of one tile. It is neither wrapped nor limited: each copy of the world has cells of its own.
struct TileCell {
    int column = 0;
    int row = 0;
    int zoom = 0;

    Coordinate coordinate() const { return {double(row), double(column), double(zoom)}; }
    /// The tile's name: the zoom as a letter from "a", the column and the row, as in "d:5:-1".
    QString key() const;
    /// The cell that holds this one at the coarser \a level.
    TileCell parent(int level) const;
    /// The cells that fill this one at the finer \a level, column by column.
    QList<TileCell> children(int level) const;
};

} // namespace gravlo
