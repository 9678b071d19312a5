#pragma once

#include "settings/filter/AdvancedFilter.h"
#include "settings/filter/ShipGroups.h"

#include <QObject>

namespace qx {
struct Globals;
}

namespace pelorin {

/// The sections of the filter, each with a page of its own.
enum class FilterCategory {
    ShipType,
    Capacity,
    OtherParticulars,
    CurrentStatus,
    SmartFilters,
    Voyage,
    LastPositionReceived,
};

/// The user's choice of which vessels a map shows. It is never stored: every launch starts afresh.
///
/// The list of switched-off sub-types holds no code twice, no code of a hidden group, and never all the
/// codes of one group.
class VesselFilter : public QObject
{
    Q_OBJECT

public:
    explicit VesselFilter(qx::Globals &global);

    ShipGroupFilter mapfilter;
    AdvancedFilter AF;
    bool ismoored = true;
    bool isunderway = true;
    /// The layer of the vessels is shown.
    bool isshowshipsgroup = true;

    void doResetFilters();

    bool isShown(const ShipGroup &group) const { return mapfilter.*group.flag == true; }
    bool isShown(const ShipGroup &group, int code) const;
    /// How many of the group's sub-types are switched off.
    int subTypesCount(const ShipGroup &group) const;
    bool hasSubType(const ShipGroup &group) const { return subTypesCount(group) > 0; }

    /// Switches a shown sub-type off. With the last one, the group is hidden instead.
    void doAddSubTypeAndCheckGroup(const ShipGroup &group, int code);
    /// Switches a sub-type of a shown group on again.
    void doRemoveSubType(const ShipGroup &group, int code);
    /// Shows the group with this one sub-type only.
    void doAddAllGroupButOne(const ShipGroup &group, int code);

    /// Every group has been hidden expressly.
    bool allFiltersFalse() const;
    /// Some group is shown.
    bool isAtLeastOneFilter() const;
    /// The numbers of the shown groups, joined by commas. Empty for none, and for all.
    QString shipsFiltersString() const;

    /// Something in this section differs from its default.
    bool isActive(FilterCategory category) const;
    /// A group, or the vessels underway or moored, are filtered out.
    bool checkForFiltersSimple() const;
    /// Anything at all is filtered out.
    bool checkForFilters() const;

signals:
    void optionsChanged();
    /// Nothing but this group and its sub-types has changed.
    void groupChanged(const pelorin::ShipGroup &group);

private:
    void removeSubTypes(const ShipGroup &group);
    void setOptionsFilters();
    bool hidesGroup() const;
    bool hidesCondition() const;

    qx::Globals &global_;
};

} // namespace pelorin
