#pragma once

/// Turns the answers of the service's two searches into SearchObjects, whatever their shape, and sifts them.
/// Distances and directions are measured from \a reference.

#include "reporting/search/SearchObject.h"

#include <QJsonArray>

namespace pelorin {

/// A row of the vessel search: a ship, or a port if it has no ship id.
SearchObject fromSearchRow(const QJsonValue &row, gravlo::Location reference);
/// A result of the global search. No value for a kind that the app does not know.
std::optional<SearchObject> fromGlobalResult(const QJsonValue &result, gravlo::Location reference);

/// "GR" for "Piraeus [GR]"; empty unless the first brackets hold two characters.
QString getFlagCodeFromDescription(const QString &description);

SearchObjects keepOnlyYacht(SearchObjects results);
/// The map's marker records for the ships that have a position.
QJsonArray putSearchObjectsToMapList(const SearchObjects &results);

} // namespace pelorin
