/*
 * Tests the filter by itself, without app or service. The first two tests fix what an untouched
 * filter, a reset and single changes report; the last compares thousands of random switches with a
 * simple set of codes. Throughout, a group that was never chosen differs from one that was
 * switched off.
 */
#include "settings/filter/VesselFilter.h"

#include "qx/globals/Globals.h"
#include "support/Testing.h"

#include <QSet>

#include <random>

namespace pelorin {
namespace {

struct VesselFilterTest : testing::Test {
    // Has to be declared before the filter, which is constructed with it: members are initialized
    // in the order of their declaration.
    qx::Globals global;
    VesselFilter filter{global};
};

TEST_F(VesselFilterTest, GroupsStartUnchosenAndAResetShowsAllButTheNavigationAids)
{
    EXPECT_FALSE(filter.checkForFilters());
    EXPECT_FALSE(filter.allFiltersFalse());
    EXPECT_FALSE(filter.isAtLeastOneFilter());
    EXPECT_EQ(filter.shipsFiltersString(), "");

    filter.AF.speedMax = 12;
    filter.ismoored = false;
    filter.doResetFilters();
    // The string names the shown groups, so 1 is missing after the reset. Once ship1 is shown too,
    // nothing is left to restrict and the string becomes empty.
    EXPECT_EQ(global.shipTypesString, "0,2,3,4,6,7,8,9");
    EXPECT_FALSE(filter.checkForFilters());

    filter.mapfilter.ship1 = true;
    EXPECT_EQ(filter.shipsFiltersString(), "");
}

TEST_F(VesselFilterTest, EachChangeMarksItsOwnCategoryAlone)
{
    using enum FilterCategory;
    const struct {
        FilterCategory category;
        // True for the switches of groups and of movement, false for whatever is set in AF.
        bool isSimple;
        std::function<void()> change;
    } cases[] = {
        {ShipType, true, [&] { filter.mapfilter.ship0 = false; }},
        {ShipType, false, [&] { filter.AF.shipSubTypesList = {21}; }},
        {Capacity, false, [&] { filter.AF.grossTonnageMin = 1000; }},
        {Capacity, false, [&] { filter.AF.liquidGasMax = 1000; }},
        {OtherParticulars, false, [&] { filter.AF.overallLengthMax = 20; }},
        {OtherParticulars, false, [&] { filter.AF.countryCode = "GR"; }},
        {CurrentStatus, true, [&] { filter.isunderway = false; }},
        {CurrentStatus, false, [&] { filter.AF.conditionLaden = false; }},
        {CurrentStatus, false, [&] { filter.AF.statusCode = "0"; }},
        {SmartFilters, false, [&] { filter.AF.smartFilters = SmartFilter::Bunkering; }},
        {Voyage, false, [&] { filter.AF.destinationID = "2"; }},
        {LastPositionReceived, false, [&] { filter.AF.lastPosition = 7; }},
    };
    for (const auto &changed : cases) {
        SCOPED_TRACE(&changed - cases);
        filter.doResetFilters();
        changed.change();
        EXPECT_TRUE(filter.checkForFilters());
        EXPECT_EQ(filter.checkForFiltersSimple(), changed.isSimple);
        // Compares categories and not cases, because several cases share one category.
        for (const auto &other : cases)
            EXPECT_EQ(filter.isActive(other.category), other.category == changed.category);
    }
}

TEST_F(VesselFilterTest, AnyOrderOfSwitchingShowsJustWhatWasSwitchedOn)
{
    // The fixed seed gives the same sequence on every run, so a failing step can be reproduced.
    std::mt19937 random(1);
    QSet<int> switchedOn;
    for (int step = 0; step < 3000; ++step) {
        const ShipGroup &group = shipGroups()[random() % shipGroups().size()];
        if (group.subTypes.empty())
            continue;
        const int code = group.subTypes[random() % group.subTypes.size()];
        if (random() % 4 != 0) {
            filter.doAddSubTypeAndCheckGroup(group, code);
            switchedOn.remove(code);
        } else {
            // Switching on a member of a hidden group must not bring back the others, so they are
            // all listed as hidden. In a group that is shown already, taking the one code off the
            // list is enough.
            if (filter.isShown(group))
                filter.doRemoveSubType(group, code);
            else
                filter.doAddAllGroupButOne(group, code);
            switchedOn.insert(code);
        }

        int listed = 0;
        for (const ShipGroup &each : shipGroups()) {
            const auto on =
                std::ranges::count_if(each.subTypes, [&](int c) { return switchedOn.contains(c); });
            ASSERT_EQ(filter.isShown(each), on > 0);
            // With one of three members on, two codes are listed. With none on, the group itself
            // is off and lists no codes.
            ASSERT_EQ(filter.subTypesCount(each), on > 0 ? std::ssize(each.subTypes) - on : 0);
            listed += filter.subTypesCount(each);
        }
        ASSERT_EQ(filter.isShown(group, code), switchedOn.contains(code));
        // The sum of the groups' counts must match the length of the list, which a repeated code
        // would exceed.
        ASSERT_EQ(filter.AF.shipSubTypesList.size(), listed) << "a code is listed twice";
    }
}

} // namespace
} // namespace pelorin
