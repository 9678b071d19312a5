#include "gravlo/mapproviders/MicrosoftProvider.h"

#include <cmath>

namespace gravlo {

MicrosoftProvider::MicrosoftProvider(Style style, QString address)
    : style_(style)
    , address_(std::move(address))
{}

QList<TileSource> MicrosoftProvider::getTileUrls(const Coordinate &coordinate) const
{
    const Coordinate tile = sourceCoordinate(coordinate.container());
    if (tile.row < 0 || tile.row >= std::exp2(tile.zoom))
        return {};
    const auto whole = [](double number) { return QString::number(std::llround(number)); };
    return {QString(address_).replace("{z}", whole(tile.zoom)).replace("{x}", whole(tile.column)).replace("{y}", whole(tile.row))};
}

} // namespace gravlo
