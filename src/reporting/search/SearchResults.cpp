/*
 * Turns the rows of the vessel search and of the global search into the same SearchObject, and
 * prepares lists of them for display. fromSearchRow() and fromGlobalResult() each decide the type
 * first, then let a helper fill what that type has. Distances and angles are worked out here once,
 * against the reference position handed in, so they do not follow the user afterwards.
 * keepOnlyYacht() and putSearchObjectsToMapList() filter finished finds and change none of them.
 */
#include "reporting/search/SearchResults.h"

#include "core/Json.h"
#include "format/Geodesy.h"
#include "format/Numbers.h"
#include "format/Texts.h"

#include <QJsonObject>

#include <array>

namespace pelorin {
namespace {

using gravlo::Location;

// The type colour by which keepOnlyYacht() recognises a yacht.
constexpr int yachtColour = 9;
constexpr int unknown = -1;

// Says how a type id of the global search is read. Several ids may lead to the same search type.
struct GlobalKind {
    QStringView typeId;
    SearchType type;
    /// Tells by what a ship was found.
    QStringView nameSuffix = {};
    bool isnote = false;
};

// An id that is missing here makes fromGlobalResult() drop the result, so an id added to a filter
// of the global search needs an entry here as well.
constexpr std::array globalKinds{
    GlobalKind{u"1", SearchType::Ship},
    GlobalKind{u"3", SearchType::Ship, u" (IMO)"},
    GlobalKind{u"7", SearchType::Ship, u" (MMSI)"},
    GlobalKind{u"4", SearchType::Ship, u" (Ex Name)"},
    GlobalKind{u"14", SearchType::Ship, {}, true},
    GlobalKind{u"2", SearchType::Port},
    GlobalKind{u"12", SearchType::Port},
    GlobalKind{u"6", SearchType::Station},
    GlobalKind{u"10", SearchType::Light},
    GlobalKind{u"15", SearchType::Fleet},
};

// Leaves `shippos` alone, so it suits only a find that has not been placed yet.
void leaveUnplaced(SearchObject &found)
{
    found.hasPosition = false;
    found.distancefromme = unknown;
    found.anglefromme = unknown;
}

void place(SearchObject &found, const QJsonValue &latitude, const QJsonValue &longitude, Location reference)
{
    const auto lat = json::number(latitude);
    const auto lon = json::number(longitude);
    // One coordinate without the other is of no use, so both must be numbers.
    if (!lat || !lon) {
        leaveUnplaced(found);
        return;
    }
    found.shippos = Location{*lat, *lon};
    found.distancefromme = getDistance(reference, *found.shippos, LengthUnit::NauticalMiles);
    found.anglefromme = getAngleFromLatLon(*found.shippos, reference);
}

// A missing speed becomes 0, while a missing course, heading or elapsed time stays without a
// value. Rotation and course are both read from COURSE.
SearchObject shipOf(const QJsonValue &row, Location reference)
{
    SearchObject ship{
        .searchtype = SearchType::Ship,
        .searchid = json::text(row["SHIP_ID"]),
        .searchname = json::text(row["SHIPNAME"]),
        .searchmmsi = json::text(row["MMSI"]),
        .searchcountrycode = json::text(row["FLAG"]),
        .searchcountry = json::text(row["COUNTRY"]),
        .searchvesseltype = json::text(row["TYPE_SUMMARY"]),
        .searchvesseltypecode = json::text(row["TYPE_COLOR"]),
        .searcharea = json::text(row["AREA_NAME"]),
        .searchspeed = roundToDecimal(json::number(row["SPEED"]).value_or(0), 1),
        .searchrotation = json::number(row["COURSE"]),
        .searchcourse = json::number(row["COURSE"]),
        .searchheading = json::number(row["HEADING"]),
        .searchelapsed = json::number(row["ELAPSED"]),
        .searchisinrange = toBoolean(replaceNull(row["INRANGE"])),
    };
    place(ship, row["LAT"], row["LON"], reference);
    return ship;
}

SearchObject portOf(const QJsonValue &row, Location reference)
{
    SearchObject port{
        .searchtype = SearchType::Port,
        .searchid = json::text(row["PORT_ID"]),
        .searchname = json::text(row["PORT_NAME"]),
        .searchcountrycode = json::text(row["COUNTRY_CODE"]),
        .searchcountry = json::text(row["COUNTRY"]),
        .searchvesselsnumber = json::wholeNumber(row["SHIPCOUNT"]),
    };
    // CENTERY is the latitude and CENTERX the longitude.
    place(port, row["CENTERY"], row["CENTERX"], reference);
    return port;
}

// A global result has no motion data and no position for a ship. The numbers are therefore set to
// 0 as placeholders, and `shouldLoadVesselData` marks that the real ones are still to be fetched.
void completeGlobalShip(SearchObject &ship, const QJsonValue &result)
{
    // A result without a colour keeps the empty type code, and keepOnlyYacht() then passes it over
    // unless the empty text reads as 9.
    if (const QJsonValue colour = result["meta"]["typeColorId"]; json::isSet(colour))
        ship.searchvesseltypecode = json::text(colour);
    // The result's description, stored as the area until now, serves as the vessel type too.
    ship.searchvesseltype = ship.searcharea;
    ship.searchmmsi = QStringLiteral("0");
    ship.searchspeed = ship.searchrotation = ship.searchelapsed = ship.searchheading = ship.searchcourse = 0;
    ship.searchisinrange = true;
    ship.searchisinfleet = json::isTrue(result["inFleet"]);
    ship.shouldLoadVesselData = true;
    leaveUnplaced(ship);
}

void completeGlobalPlace(SearchObject &found, const QJsonValue &meta, Location reference)
{
    found.searchcountry = QStringLiteral("Greece");
    // This search does not count the ships in a port.
    found.searchvesselsnumber = unknown;
    if (found.searchtype != SearchType::Fleet)
        place(found, meta["lat"], meta["lon"], reference);
    // Only the stored position is rounded, for example 37.946 to 37.95. Distance and angle were
    // taken from the exact one before, so this must stay after place().
    if (found.searchtype == SearchType::Station && found.shippos)
        found.shippos =
            Location{roundToDecimal(found.shippos->lat, 2), roundToDecimal(found.shippos->lon, 2)};
}

// Keeps an unknown value apart from a 0 in the marker.
template <typename T>
QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

// The ship must have a position, since `shippos` is read unchecked; putSearchObjectsToMapList()
// sees to that.
QJsonObject markerOf(const SearchObject &ship)
{
    // Elapsed time is kept in minutes, so 3 becomes 180 in ELAPSEDSECONDS. An unknown time gives 0
    // there but null in ELAPSED.
    constexpr int secondsPerMinute = 60;
    return {
        {"LAT", ship.shippos->lat},
        {"LON", ship.shippos->lon},
        {"NAME", ship.searchname},
        {"FLAG", ship.searchcountrycode},
        {"ID", ship.searchid},
        {"TYPE", "ship"},
        {"STYLE", ship.searchvesseltypecode},
        {"HEADING", orNull(ship.searchheading)},
        {"COURSE", orNull(ship.searchcourse)},
        {"SPEED", orNull(ship.searchspeed)},
        {"MMSI", ship.searchmmsi},
        {"INRANGE", orNull(ship.searchisinrange)},
        {"ELAPSED", orNull(ship.searchelapsed)},
        {"ELAPSEDSECONDS", ship.searchelapsed.value_or(0) * secondsPerMinute},
        {"GROUP", "ships"},
        {"TILEPOS_i", QJsonValue()},
        {"TILEPOS_j", QJsonValue()},
    };
}

} // namespace

// Ships and ports come mixed in one answer. A row is a port when its ship id is empty or is the
// word "null".
SearchObject fromSearchRow(const QJsonValue &row, Location reference)
{
    const QString shipId = json::text(row["SHIP_ID"]);
    return shipId.isEmpty() || shipId == u"null" ? portOf(row, reference) : shipOf(row, reference);
}

// Looks the type id up as text and gives no value for an unknown one. The suffix joins the name
// for good: a ship "ARGO" found under type 7 is called "ARGO (MMSI)" from here on.
std::optional<SearchObject> fromGlobalResult(const QJsonValue &result, Location reference)
{
    const QString typeId = json::text(result["typeId"]);
    const auto kind = std::ranges::find(globalKinds, QStringView(typeId), &GlobalKind::typeId);
    if (kind == globalKinds.end())
        return std::nullopt;

    SearchObject found{
        .searchtype = kind->type,
        .searchid = json::text(result["id"]),
        .searchname = json::text(result["value"]).append(kind->nameSuffix),
        .searcharea = json::text(result["desc"]),
        .isnote = kind->isnote,
    };
    // The descriptions of fleets and notes are not searched for a flag, so their country code
    // stays empty.
    if (kind->type != SearchType::Fleet && !kind->isnote)
        found.searchcountrycode = getFlagCodeFromDescription(found.searcharea);
    if (kind->type == SearchType::Ship)
        completeGlobalShip(found, result);
    else
        completeGlobalPlace(found, result["meta"], reference);
    return found;
}

// Takes the two characters between the first "[" and the first "]". In "Cargo [GR]" the brackets
// stand at 6 and 9, exactly 3 apart, which gives "GR"; "[GRC]" has them 4 apart and gives an empty
// text.
QString getFlagCodeFromDescription(const QString &description)
{
    const qsizetype opening = description.indexOf(u'[');
    return opening >= 0 && description.indexOf(u']') == opening + 3 ? description.mid(opening + 1, 2)
                                                                    : QString();
}

// Keeps the order of the results and stops at \a most yachts, so later ones are not looked at.
SearchObjects keepOnlyYacht(const SearchObjects &results, qsizetype most)
{
    SearchObjects yachts;
    for (const SearchObject &found : results) {
        if (yachts.size() >= most)
            break;
        if (found.searchtype == SearchType::Ship && textToNumber(found.searchvesseltypecode) == yachtColour)
            yachts.append(found);
    }
    return yachts;
}

// Ships without a position are left out, which includes those that come straight from the global
// search.
QJsonArray putSearchObjectsToMapList(const SearchObjects &results)
{
    QJsonArray loadedSearchData;
    for (const SearchObject &found : results) {
        if (found.searchtype == SearchType::Ship && found.shippos)
            loadedSearchData.append(markerOf(found));
    }
    return loadedSearchData;
}

} // namespace pelorin
