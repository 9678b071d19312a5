#pragma once

/// The nine groups into which vessels fall, and their sub-types.

#include <QStringList>

#include <optional>
#include <span>

namespace pelorin {

/// Which groups are shown. A flag has no value until the user has chosen or reset it: such a group is
/// not shown, yet does not count as filtered out.
struct ShipGroupFilter {
    using Flag = std::optional<bool>;

    Flag ship0, ship1, ship2, ship3, ship4, ship6, ship7, ship8, ship9;
};

struct ShipGroup {
    int number;
    ShipGroupFilter::Flag ShipGroupFilter::*flag;
    /// The word in the names of the group's row, page and switch.
    QStringView key;
    QStringView analyticsName;
    /// No code belongs to two groups.
    std::span<const int> subTypes;
    /// A reset shows the group, and hiding it counts as a filter.
    bool isShownByDefault = true;

    /// The scope that renders the group's page.
    QString scope() const { return key.toString().toLower(); }
};

/// In the order of their numbers.
std::span<const ShipGroup> shipGroups();
/// The scopes of the groups that have a page.
QStringList groupScopes();

} // namespace pelorin
