/*
 * Defines the fleet dialog at construction and builds the menu that lies over its list: the old
 * rows go, one row is appended for each entry of the action table, and the background is sized to
 * what was added. The view of the menu is looked up again at each use, so the list of entries is
 * the one piece of state that carries from call to call.
 */
#include "dialogs/FleetLists.h"

#include "dialogs/DialogView.h"
#include "platform/Surface.h"

#include <array>

namespace pelorin {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr QLatin1String fleetsDialog{"fleets2"};
constexpr double rowHeight = 40;
/// The menu's background reaches this far below its last row.
constexpr double menuMargin = 15;

constexpr std::array fleetActions{
    std::pair{"MARK AS DEFAULT"_L1, "markasdefault"_L1},
    std::pair{"RENAME"_L1, "rename"_L1},
    std::pair{"ADD NOTIFICATION"_L1, "addnotification"_L1},
    std::pair{"DELETE"_L1, "delete"_L1},
};

} // namespace

FleetLists::FleetLists(Surface &surface, DialogView &dialogs)
    : surface_(surface)
    , dialogs_(dialogs)
{
    dialogs.define({.id = fleetsDialog, .background = true, .taps = {{"bClose", dialogs.closeLater()}}});
}

void FleetLists::placeMyFleet2()
{
    if (dialogs_.isOpen(fleetsDialog))
        dialogs_.list().bind(dialogs_.view());
}

void FleetLists::makeFleetSubmenu()
{
    // The entries and the row views have to be emptied together, since the size of this list gives
    // the next row its position and its name.
    fleetsSubmenuList.clear();
    menu()["clipcontainer"].removeAllChildren();
    for (const auto &[title, value] : fleetActions)
        addFleetsSubmenuObject(title, value);
    // With all four actions in place this gives 4 * 40 + 15 = 175.
    menu()["backClip"].setHeight(double(fleetsSubmenuList.size()) * rowHeight + menuMargin);
}

void FleetLists::addFleetsSubmenuObject(const QString &title, const QString &value)
{
    // Taken before the append: the third row finds a count of 2, so it sits at y = 80 and is named
    // "clip3".
    const auto count = fleetsSubmenuList.size();
    const View row =
        surface_.create("kit/SubmenuRow", menu()["clipcontainer"], {{"y", double(count) * rowHeight}});
    // A row that was not created leaves no entry, so the next one takes its place and number and
    // no gap appears.
    if (!row)
        return;
    row.setName(QStringLiteral("clip%1").arg(count + 1));
    row["subtext"].setText(title);
    fleetsSubmenuList.append({title, value, row});
}

View FleetLists::menu() const
{
    return dialogs_["listClipInside.menuClip"];
}

} // namespace pelorin
