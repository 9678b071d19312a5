#pragma once

/// The device models whose own reports of their screens are wrong.

#include <QString>

#include <optional>

namespace pelorin::models {

/// The true density of a model that misreports it.
std::optional<int> correctedDpi(const QString &model);

bool isRedmiNote7(const QString &model);
bool isGalaxyM20(const QString &model);
bool isGalaxyS10(const QString &model);
bool isGalaxyS10plus(const QString &model);

} // namespace pelorin::models
