#pragma once

/// Turns the answers of the service's two searches into SearchObjects, whatever their shape, and sifts them.
/// Distances and directions are measured from \a reference.

#include "reporting/search/SearchObject.h"

#include <QJsonArray>

#include <limits>

namespace pelorin {

/// A row of the vessel search: a ship, or a port if it has no ship id.
SearchObject fromSearchRow(const QJsonValue &row, gravlo::Location reference);
/// A result of the global search. No value for a kind that the app does not know.
std::optional<SearchObject> fromGlobalResult(const QJsonValue &result, gravlo::Location reference);

/// "GR" for "Piraeus [GR]"; empty unless the first brackets hold two characters.
QString getFlagCodeFromDescription(const QString &description);

/// The first \a most of them, in their order.
SearchObjects keepOnlyYacht(const SearchObjects &results,
                            qsizetype most = std::numeric_limits<qsizetype>::max());
/// The map's marker records for the ships that have a position.
QJsonArray putSearchObjectsToMapList(const SearchObjects &results);

} // namespace pelorin
