#pragma once

#include "gravlo/mapproviders/AbstractMapProvider.h"

namespace gravlo {

/// The road map that a map shows when it is given no provider.
class MicrosoftProvider : public AbstractMapProvider
{
public:
    enum class Style { ROAD };

    /// In \a address, "TILES_Z", "TILES_X" and "TILES_Y" stand for a tile's zoom, column and row.
    MicrosoftProvider(Style style, QString address);

    Style style() const { return style_; }
    QList<TileSource> getTileUrls(const Coordinate &coordinate) const override;
    QString toString() const override { return QStringLiteral("MicrosoftProvider"); }

private:
    Style style_;
    QString address_;
};

} // namespace gravlo
