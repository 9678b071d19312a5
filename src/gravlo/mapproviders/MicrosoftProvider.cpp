/*
 * Builds a tile's address by filling the placeholders of a template.
 */
#include "gravlo/mapproviders/MicrosoftProvider.h"

#include "format/Numbers.h"

#include <cmath>

namespace gravlo {

using pelorin::numberToText;

MicrosoftProvider::MicrosoftProvider(Style style, QString address)
    : style_(style)
    , address_(std::move(address))
{}

QList<TileSource> MicrosoftProvider::getTileUrls(const Coordinate &coordinate) const
{
    const Coordinate tile = sourceCoordinate(coordinate.container());
    // Only columns wrap, so a row above or below the world has no picture; at zoom 3 the valid
    // rows are 0 to 7.
    if (tile.row < 0 || tile.row >= std::exp2(tile.zoom))
        return {};
    // replace() edits in place, so it works on a copy and the template survives for the next tile.
    return {QString(address_)
                .replace("TILES_Z", numberToText(tile.zoom))
                .replace("TILES_X", numberToText(tile.column))
                .replace("TILES_Y", numberToText(tile.row))};
}

} // namespace gravlo
