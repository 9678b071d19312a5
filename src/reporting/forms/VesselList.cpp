#include "reporting/forms/VesselList.h"

#include "dialogs/DialogView.h"
#include "dialogs/SearchList.h"
#include "reporting/records/MyVessels.h"

namespace pelorin {
namespace {

constexpr QLatin1String listId{"myVessels"};

} // namespace

VesselList::VesselList(const Needs &needs)
    : use_(needs)
{
    defineList();
    defineDeletion();
}

void VesselList::defineList()
{
    TapTable taps{
        {"bClose", use_.dialogs.closeLater()},
        {"bDone", use_.dialogs.closeLater()},
        {"bDelete", atOnce([this] { doAskDeleteVessel(); })},
        {"bEdit", atOnce([this] { emit editRequested(); })},
        {"bNew", searchLater()},
        {"noVesselsClip.bRegisterVessel", searchLater()},
        {.control = RowList::container, .flashes = false, .row = [this](int row) { return selectRow(row); }},
    };
    use_.dialogs.define({
        .id = listId,
        .background = true,
        .opensWithoutFade = true,
        .nextOpensWithoutFade = true,
        .setUp = [this] { addListMyVessels(); },
        .taps = std::move(taps),
    });
}

void VesselList::defineDeletion()
{
    const Action nameVessel = [this] {
        if (const VesselRecord *vessel = use_.vessels.selectedVessel())
            use_.dialogs["messageText"].setText("Delete " + vessel->sname + u'?');
    };
    use_.dialogs.define({
        .id = "askDeleteVessel",
        .background = true,
        .setUp = nameVessel,
        .taps = {{"bClose", showLater()},
                 {"bCancel", showLater()},
                 {"bDelete", after(tapDelay, [this] { doDeleteVessel(); })}},
    });
}

void VesselList::showMyVessels()
{
    use_.clock.after(tapDelay, this, [this] { use_.dialogs.showMessage(listId); });
}

void VesselList::refresh()
{
    if (use_.dialogs.isOpen(listId))
        use_.dialogs.showMessage(listId);
}

TapSteps VesselList::showLater()
{
    return after(tapDelay, [this] { showMyVessels(); });
}

TapSteps VesselList::searchLater()
{
    return atOnce([this] { use_.searchList.stLongList.setText({}); })
           + after(tapDelay, [this] { emit searchRequested(); });
}

void VesselList::addListMyVessels()
{
    RowList &list = use_.dialogs.list();
    for (const VesselRecord &vessel : std::as_const(use_.vessels.myVesselsList)) {
        const View row = list.add("kit/RecordRow");
        row["line1"].setText(vessel.sname);
        row["line2"].setText(vessel.mmsi);
    }
    use_.dialogs["noVesselsClip"].setVisible(list.listList().isEmpty());
    showSelection();
    list.restoreList(use_.vessels.myVesselSelected - 1);
}

TapSteps VesselList::selectRow(int index)
{
    use_.vessels.myVesselSelected = index + 1;
    showSelection();
    return {};
}

void VesselList::showSelection()
{
    use_.dialogs.list().selectOneList(use_.vessels.myVesselSelected - 1);
    for (const QString &button : QStringList{"bDelete", "bEdit", "bDone"})
        use_.dialogs[button].setEnabled(use_.vessels.selectedVessel() != nullptr);
}

void VesselList::doAskDeleteVessel()
{
    if (use_.vessels.selectedVessel())
        use_.dialogs.showMessage("askDeleteVessel");
}

void VesselList::doDeleteVessel()
{
    if (!use_.vessels.selectedVessel())
        return;
    use_.vessels.myVesselsList.removeAt(std::exchange(use_.vessels.myVesselSelected, 0) - 1);
    showMyVessels();
}

} // namespace pelorin
