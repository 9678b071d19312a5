/*
 * Holds which vessels may be shown and works out, on each question, which parts of that choice
 * narrow the map. A group's visibility is a flag in mapfilter, reached through the group's member
 * pointer, while sub-types are kept the other way round: AF.shipSubTypesList names the codes that
 * are switched off. Changes made through the methods end in a signal, groupChanged for one group's
 * sub-types and optionsChanged for wider changes.
 */
#include "settings/filter/VesselFilter.h"

#include "qx/globals/Globals.h"

namespace pelorin {
namespace {

bool narrowsAny(const AdvancedFilter &filter, std::initializer_list<FilterRange> ranges)
{
    return std::ranges::any_of(ranges, [&](const FilterRange &range) { return range.isNarrowedIn(filter); });
}

} // namespace

VesselFilter::VesselFilter(qx::Globals &global)
    : global_(global)
{}

// The flags are restored first because shipsFiltersString reads them, and the signal comes last so
// that its receivers find the whole state reset. A group that is not shown by default is hidden
// again.
void VesselFilter::doResetFilters()
{
    for (const ShipGroup &group : shipGroups())
        mapfilter.*group.flag = group.isShownByDefault;
    AF = AFdefault;
    ismoored = isunderway = isshowshipsgroup = true;
    global_.shipTypesString = shipsFiltersString();
    emit optionsChanged();
}

bool VesselFilter::isShown(const ShipGroup &group, int code) const
{
    return isShown(group) && !AF.shipSubTypesList.contains(code);
}

int VesselFilter::subTypesCount(const ShipGroup &group) const
{
    const auto isOff = [this](int code) { return AF.shipSubTypesList.contains(code); };
    return int(std::ranges::count_if(group.subTypes, isOff));
}

// The early return keeps a code from being listed twice and keeps codes of a hidden group out of
// the list. In a group of three with two already off, the third brings the count to 3: the flag
// turns false and all three codes leave the list again.
void VesselFilter::doAddSubTypeAndCheckGroup(const ShipGroup &group, int code)
{
    if (!isShown(group, code))
        return;
    AF.shipSubTypesList.append(code);
    if (subTypesCount(group) == std::ssize(group.subTypes)) {
        mapfilter.*group.flag = false;
        removeSubTypes(group);
    }
    emit groupChanged(group);
}

// One removal is enough because no code is listed twice. A code that is not listed changes
// nothing, but the signal is still emitted.
void VesselFilter::doRemoveSubType(const ShipGroup &group, int code)
{
    AF.shipSubTypesList.removeOne(code);
    emit groupChanged(group);
}

void VesselFilter::doAddAllGroupButOne(const ShipGroup &group, int code)
{
    // The group's old entries go first, or the copy below could list a code twice. For a group
    // with the codes 1, 2 and 3 and the chosen code 2, the list gains 1 and 3.
    mapfilter.*group.flag = true;
    removeSubTypes(group);
    std::ranges::remove_copy(group.subTypes, std::back_inserter(AF.shipSubTypesList), code);
    setOptionsFilters();
    emit optionsChanged();
}

void VesselFilter::removeSubTypes(const ShipGroup &group)
{
    for (const int code : group.subTypes)
        AF.shipSubTypesList.removeOne(code);
}

// Brings the vessel layer in line with the groups. If neither test holds, the layer stays as it
// was.
void VesselFilter::setOptionsFilters()
{
    if (allFiltersFalse())
        isshowshipsgroup = false;
    else if (isAtLeastOneFilter())
        isshowshipsgroup = true;
}

bool VesselFilter::allFiltersFalse() const
{
    return std::ranges::all_of(shipGroups(),
                               [this](const ShipGroup &group) { return mapfilter.*group.flag == false; });
}

bool VesselFilter::isAtLeastOneFilter() const
{
    return std::ranges::any_of(shipGroups(), [this](const ShipGroup &group) { return isShown(group); });
}

QString VesselFilter::shipsFiltersString() const
{
    QStringList numbers;
    for (const ShipGroup &group : shipGroups()) {
        if (isShown(group))
            numbers.append(QString::number(group.number));
    }
    // With groups 1 and 3 shown out of more, the result is "1,3".
    return numbers.size() == std::ssize(shipGroups()) ? QString() : numbers.join(u',');
}

// Groups that are hidden by default do not count, so a fresh filter is not reported as hiding any.
bool VesselFilter::hidesGroup() const
{
    return std::ranges::any_of(shipGroups(), [this](const ShipGroup &group) {
        return group.isShownByDefault && mapfilter.*group.flag == false;
    });
}

bool VesselFilter::hidesCondition() const
{
    return !(AF.conditionUnknown && AF.conditionInBallast && AF.conditionPartiallyLaden && AF.conditionLaden);
}

bool VesselFilter::isActive(FilterCategory category) const
{
    using namespace filterRange;
    switch (category) {
    case FilterCategory::ShipType:
        return hidesGroup() || !AF.shipSubTypesList.isEmpty();
    case FilterCategory::Capacity:
        return narrowsAny(AF, {grossTonnage, deadweight, TEU, liquidGas});
    case FilterCategory::OtherParticulars:
        return narrowsAny(AF, {yearOfBuild, overallLength}) || !AF.countryCode.isEmpty();
    case FilterCategory::CurrentStatus:
        return !isunderway || !ismoored || hidesCondition() || speed.isNarrowedIn(AF)
               || !AF.statusCode.isEmpty();
    case FilterCategory::SmartFilters:
        return AF.smartFilters != SmartFilter::Any;
    case FilterCategory::Voyage:
        return !AF.departureID.isEmpty() || !AF.destinationID.isEmpty();
    case FilterCategory::LastPositionReceived:
        return AF.lastPosition != AFdefault.lastPosition;
    }
    // The cases cover every FilterCategory. A new one needs a case here, since reaching this point
    // is undefined behaviour, and an entry in the list of checkForFilters.
    Q_UNREACHABLE();
}

// Unlike the section for ship types in isActive, this ignores switched-off sub-types as long as
// their group stays shown.
bool VesselFilter::checkForFiltersSimple() const
{
    return hidesGroup() || !isunderway || !ismoored;
}

bool VesselFilter::checkForFilters() const
{
    using enum FilterCategory;
    return std::ranges::any_of(std::array{ShipType, Capacity, OtherParticulars, CurrentStatus, SmartFilters,
                                          Voyage, LastPositionReceived},
                               std::bind_front(&VesselFilter::isActive, this));
}

} // namespace pelorin
