/*
 * Holds the fixed table of vessel groups and gives out views of it. The table and the code arrays
 * have static storage, so a reference to a group stays valid while the program runs, and the ship
 * type pages keep such references in their closures.
 */
#include "settings/filter/ShipGroups.h"

#include <array>

namespace pelorin {
namespace {

constexpr std::array cargoSubTypes{21, 4, 10, 55, 52, 1, 8, 37, 27, 32, 22, 68, 70, 39, 907};
constexpr std::array tankersSubTypes{61, 35, 12, 36, 9, 29, 28, 5, 3, 66, 69, 43, 908};
constexpr std::array passengerSubTypes{46, 54, 25, 45, 41, 906};
constexpr std::array tugsSubTypes{64, 51, 65, 59, 48, 60, 58, 33, 13, 53, 11, 47, 6,  26, 34,
                                  2,  49, 20, 19, 14, 57, 50, 24, 15, 62, 71, 38, 30, 903};
constexpr std::array fishingSubTypes{18, 16, 63, 40, 902};
constexpr std::array pleasureSubTypes{67, 56, 42};

// The numbers skip 5, so a group's number is not its index: Passenger has number 6 and index 5.
constexpr std::array<ShipGroup, 9> groups{{
    {0, &ShipGroupFilter::ship0, u"Unspecified", u"Unspecified"},
    {1, &ShipGroupFilter::ship1, u"Navigation", u"NavigationAids", {}, /*isShownByDefault*/ false},
    {2, &ShipGroupFilter::ship2, u"Fishing", u"Fishing", fishingSubTypes},
    {3, &ShipGroupFilter::ship3, u"Tugs", u"TugPilot", tugsSubTypes},
    {4, &ShipGroupFilter::ship4, u"HighSpeed", u"HighSpeed"},
    {6, &ShipGroupFilter::ship6, u"Passenger", u"Passenger", passengerSubTypes},
    {7, &ShipGroupFilter::ship7, u"Cargo", u"Cargo", cargoSubTypes},
    {8, &ShipGroupFilter::ship8, u"Tankers", u"Tankers", tankersSubTypes},
    {9, &ShipGroupFilter::ship9, u"Pleasure", u"Yachts", pleasureSubTypes},
}};

} // namespace

std::span<const ShipGroup> shipGroups()
{
    return groups;
}

QStringList groupScopes()
{
    QStringList scopes;
    for (const ShipGroup &group : groups) {
        // Groups without sub-types have no page to render. Six scopes remain, from "fishing" to
        // "pleasure".
        if (!group.subTypes.empty())
            scopes.append(group.scope());
    }
    return scopes;
}

} // namespace pelorin
