#pragma once

/// The generated map tiles: each is one flat colour, with its zoom, column and row written in the middle.

#include <QColor>
#include <QImage>

namespace pelorin::standin {

/// No two tiles share a colour unless they lie a multiple of 256 columns and rows apart on one level.
QColor tileColour(int zoom, int column, int row);
/// The writing stays within the middle half of the width and of the height.
QImage drawTile(int zoom, int column, int row, int size);

} // namespace pelorin::standin
