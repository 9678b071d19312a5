#pragma once

#include <QString>

namespace gravlo {

/// A position in tile space. At zoom z the world spans 2^z columns eastwards and 2^z rows southwards;
/// the whole parts of row and column name a tile, the fractions a point inside it.
struct Coordinate {
    double row = 0;
    double column = 0;
    double zoom = 0;

    bool operator==(const Coordinate &) const = default;
    /// "(row,column @zoom)"
    QString toString() const;

    /// The tile that holds the point.
    Coordinate container() const;
    /// The same place at another zoom.
    Coordinate zoomTo(double destination) const;
    Coordinate zoomBy(double distance) const;

    bool isRowEdge() const { return row == container().row; }
    bool isColumnEdge() const { return column == container().column; }
    bool isEdge() const { return isRowEdge() && isColumnEdge(); }

    Coordinate up(double distance = 1) const { return {row - distance, column, zoom}; }
    Coordinate down(double distance = 1) const { return {row + distance, column, zoom}; }
    Coordinate left(double distance = 1) const { return {row, column - distance, zoom}; }
    Coordinate right(double distance = 1) const { return {row, column + distance, zoom}; }
};

} // namespace gravlo
