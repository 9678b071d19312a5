/*
 * Builds the page that lists the vessel groups and one page for each group with sub-types. The
 * list page only reads the filter and leads on to the group pages. On a group page, taps and drags
 * on a sub-type meet in switchSubType, which picks the edit and lets the clock run it on the
 * filter after a short pause.
 */
#include "settings/filter/ShipTypePages.h"

#include "settings/drawer/SettingsDrawer.h"
#include "settings/filter/FilterPageNames.h"
#include "settings/filter/VesselFilter.h"

namespace pelorin {
namespace {

constexpr QStringView shipType = u"ShipType";
/// The pause before a sub-type goes off after a drag, and after a tap among the cargo vessels.
constexpr Millis longOffDelay = 80ms;

} // namespace

ShipTypePages::ShipTypePages(Clock &clock, SettingsDrawer &drawer, VesselFilter &filter)
    : clock_(clock)
    , drawer_(drawer)
    , filter_(filter)
{
    defineShipTypePage();
    for (const ShipGroup &group : shipGroups()) {
        if (!group.subTypes.empty())
            defineGroupPage(group);
    }
}

void ShipTypePages::defineShipTypePage()
{
    // The page takes the scopes of the groups besides its own, because its rows sum up what is
    // switched off in each group.
    Page page{
        .name = filterPageOf(shipType),
        .title = "SHIP TYPE",
        .parent = advancedPage,
        .scopes = groupScopes() + QStringList{"shiptype", "vessels"},
        .render =
            [this](const View &view) {
                for (const ShipGroup &group : shipGroups())
                    putRow(view[filterRowOf(group.key)], group);
            },
    };
    for (const ShipGroup &group : shipGroups()) {
        const QString row = filterRowOf(group.key);
        page.taps.push_back({row + ".bMore"});
        // A group without sub-types has no page, so its row gets empty steps instead of a way to
        // one.
        page.taps.push_back(
            {row, group.subTypes.empty() ? TapSteps() : drawer_.showPageLater(filterPageOf(group.key))});
    }
    drawer_.define(std::move(page));
}

// The tick has three states. With two sub-types of a shown group switched off, the row displays
// "2", its text is disabled and the tick reads "some"; with none off, the tick is simply on or off
// with the group.
void ShipTypePages::putRow(const View &row, const ShipGroup &group) const
{
    const int offCount = filter_.subTypesCount(group);
    const bool isWhole = filter_.isShown(group) && offCount == 0;
    row["typeText"].setEnabled(isWhole);
    row["filtersClip"].setVisible(offCount > 0);
    row["ftext"].setText(QString::number(offCount));
    if (offCount > 0)
        row["tickClip"].setSegment("some");
    else
        row["tickClip"].setOn(isWhole);
}

// The closures keep a reference to the group, so it must come from the static table and not be a
// copy on the stack.
void ShipTypePages::defineGroupPage(const ShipGroup &group)
{
    Page page{
        .name = filterPageOf(group.key),
        .title = "SHIP TYPE",
        .parent = filterPageOf(shipType),
        .artwork = "shipGroup",
        .properties = {{"key", group.key.toString()},
                       {"codes", QVariantList(group.subTypes.begin(), group.subTypes.end())}},
        .scopes = {group.scope()},
        .switches = {{QStringLiteral("b%1").arg(group.key),
                      [this, &group] { return filter_.isShown(group); }}},
    };
    for (const int code : group.subTypes) {
        const QString control = QStringLiteral("bsub_%1").arg(code);
        // Taps come in through this entry, which is why the switch below has takesTaps off; its
        // set handler uses the longer pause.
        page.taps.push_back({control, atOnce([this, &group, code] { tapSubType(group, code); })});
        page.switches.push_back({
            .control = control,
            .isOn = [this, &group, code] { return filter_.isShown(group, code); },
            .set = [this, &group, code](bool on) { switchSubType(group, code, longOffDelay, on); },
            .takesTaps = false,
        });
    }
    drawer_.define(std::move(page));
}

void ShipTypePages::tapSubType(const ShipGroup &group, int code)
{
    // The group is recognised by the flag that it points to; ship7 belongs to the cargo vessels.
    const bool isCargo = group.flag == &ShipGroupFilter::ship7;
    switchSubType(group, code, isCargo ? longOffDelay : choiceDelay, !filter_.isShown(group, code));
}

// Going off adds the code to those switched off. Going on in a shown group takes it out again;
// going on in a hidden group shows the group with this sub-type alone.
void ShipTypePages::switchSubType(const ShipGroup &group, int code, Millis offDelay, bool on)
{
    // Asking for the state that already holds schedules nothing.
    if (on == filter_.isShown(group, code))
        return;
    // The group is bound by reference and the code by value, since the edit runs after this method
    // has returned.
    const auto later = [&](Millis delay, auto edit) {
        clock_.after(delay, this, std::bind_front(edit, &filter_, std::cref(group), code));
    };
    if (!on) {
        later(offDelay, &VesselFilter::doAddSubTypeAndCheckGroup);
    } else if (filter_.isShown(group)) {
        later(choiceDelay, &VesselFilter::doRemoveSubType);
    } else {
        // The group shows from now on; its other members go a moment later.
        filter_.mapfilter.*group.flag = true;
        // If Pleasure is hidden and 56 is switched on, the flag is set now, and 67 and 42 are
        // switched off after choiceDelay.
        later(choiceDelay, &VesselFilter::doAddAllGroupButOne);
    }
}

} // namespace pelorin
