#pragma once

#include "drive/device/Hand.h"
#include "gravlo/Map.h"
#include "gravlo/mapproviders/MicrosoftProvider.h"
#include "qx/globals/Globals.h"
#include "service/Service.h"
#include "support/Testing.h"

namespace gravlo {

using namespace std::chrono_literals;
using pelorin::standin::Route;

testing::AssertionResult isNear(QPointF actual, QPointF expected, double tolerance = 0.01);

/// The default provider's tiles under another name, in one layer for each address.
struct NamedProvider : AbstractMapProvider {
    NamedProvider(QString name, QStringList addresses);

    QList<TileSource> getTileUrls(const Coordinate &coordinate) const override;
    QString toString() const override { return name; }

    QString name;
    QStringList addresses;
};

/// A map of 320 by 240 pixels on a white surface, away from its corner, with tiles from the stand-in.
struct MapFixture : testing::Test {
    static constexpr QPointF origin{40, 30};
    static constexpr QPointF center{160, 120};

    MapFixture();

    MapServices services() { return {device.frames, device.http, device.surface, global, device.settings}; }
    /// Makes the map, with \a start at its centre, and runs its first render pass.
    void open(const Coordinate &start = {4, 4, 3}, std::shared_ptr<IMapProvider> provider = {});
    std::shared_ptr<NamedProvider> named(const QString &name) const;
    void loadAllTiles() { device.wait(4s); }
    /// From now on no tile is answered, and the clock does not wait long for one.
    void stallTiles();

    /// The colour at a point of the map.
    QRgb pixel(QPointF point) const;
    static QRgb colourOf(const TileCell &cell);
    /// Every part of the map shows the tile of \a level that belongs there.
    testing::AssertionResult showsTilesOf(int level) const;
    /// "zoom/column/row" of each tile request.
    QStringList requested() const;
    /// The types of the events since the last call, without those of rendering and loading; a run of
    /// repeats counts once.
    QString takeEvents();

    pelorin::standin::Service service;
    pelorin::drive::ScriptedDevice device;
    pelorin::drive::Hand hand{device};
    qx::Globals global;
    QList<MapEvent> events;
    /// The most tile requests that were under way at once, as the painter started them.
    qsizetype mostInFlight = 0;
    std::unique_ptr<Map> map;
};

} // namespace gravlo
