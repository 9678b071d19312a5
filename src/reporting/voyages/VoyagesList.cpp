#include "reporting/voyages/VoyagesList.h"

#include "core/OptionStore.h"
#include "dialogs/DialogView.h"
#include "dialogs/LineEditor.h"
#include "format/UnitTexts.h"
#include "platform/Documents.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/records/MyVoyages.h"
#include "reporting/voyages/Gpx.h"
#include "services/PermissionFlows.h"

#include <array>

namespace pelorin {
namespace {

constexpr QLatin1String listDialog{"myVoyages"};
constexpr QLatin1String deleteDialog{"askDeleteVoyage"};
constexpr QLatin1String renameDialog{"renamevoyage"};
constexpr QLatin1String exportDialog{"veskExportVoyage"};
constexpr QLatin1String exportedDialog{"veskExportOK"};
constexpr QLatin1String routePlannerDialog{"veskExportRPOK"};
constexpr QLatin1String refusalDialog{"cannotReviewVoyage"};
constexpr std::array reviewDialogs{listDialog,   deleteDialog,   renameDialog,
                                   exportDialog, exportedDialog, routePlannerDialog};

/// The buttons that need a selection, and the dialog that each opens.
constexpr std::array tools{
    std::pair{QLatin1String("bDelete"), deleteDialog},
    std::pair{QLatin1String("bRename"), renameDialog},
    std::pair{QLatin1String("bExport"), exportDialog},
};

constexpr int rowsPerBatch = 40;
constexpr Millis batchPause = 16ms;

} // namespace

VoyagesList::VoyagesList(const Needs &needs)
    : use_(needs)
    , opening_(needs.clock)
{
    defineList();
    defineEditors();
    defineExport();
    connect(&use_.state, &ReportingState::aboutToStart, this, &VoyagesList::closeForReporting);
    connect(&use_.permissions, &PermissionFlows::exportDue, this,
            [this] { exportVoyageGPXAfterPermissions(exportPos_); });
}

void VoyagesList::showMyVoyages()
{
    use_.store.saveOptions();
    if (use_.state.isvesksending)
        use_.dialogs.showMessage(refusalDialog);
    else
        opening_.start(tapDelay, [this] { use_.dialogs.showMessage(listDialog); });
}

void VoyagesList::defineList()
{
    const TapSteps close = use_.dialogs.closeLater();
    TapTable taps{
        {"bClose", close},
        {.control = RowList::container,
         .flashes = false,
         .row = [this](int row) { return atOnce([this, row] { selectRow(row); }); }},
    };
    for (const auto &[button, dialog] : tools)
        taps.push_back({button, atOnce([this, id = dialog] { use_.dialogs.showMessage(id); })});
    // The window keeps every other tap on it from the background.
    taps.push_back({.control = "bWindow", .flashes = false});
    taps.push_back({.control = "back", .steps = close, .flashes = false, .reach = TapReach::Always});

    use_.dialogs.define({
        .id = listDialog,
        .background = true,
        .opensWithoutFade = true,
        .nextOpensWithoutFade = true,
        .setUp = [this] { addListMyVoyages(); },
        .taps = taps,
    });
    use_.dialogs.define({.id = refusalDialog, .background = true, .taps = {{"bOK", close}}});
}

void VoyagesList::defineEditors()
{
    use_.dialogs.define({
        .id = deleteDialog,
        .background = true,
        .setUp = [this] { use_.dialogs["messageText"].setText("Delete " + selectedName() + '?'); },
        .taps = {{"bClose", backToList()}, {"bCancel", backToList()}, {"bDelete", unlessReporting([this] {
                                                                           doDeleteVoyage();
                                                                       })}},
    });
    use_.dialogs.define({
        .id = renameDialog,
        .background = true,
        .holdsFrameRate = true,
        .fields = {use_.lineEditor.placement()},
        .setUp = [this] { use_.lineEditor.stFleetName.setText(selectedName()); },
        .taps = {{"bClose", backToList()}, {"bOK", unlessReporting([this] { doRenameVoyage(); })}},
    });
}

void VoyagesList::defineExport()
{
    const auto define = [this](const QString &id, TapTable taps) {
        use_.dialogs.define({.id = id, .background = true, .taps = std::move(taps)});
    };
    const Action exportSelected = [this] { exportVoyageGPX(use_.voyages.myVoyageSelected()); };
    define(exportDialog, {{"bClose", backToList()}, {"bGPX", unlessReporting(exportSelected)}});
    define(exportedDialog, {{"bOK", backToList()}});
    define(routePlannerDialog, {{"bClose", backToList()}, {"bShowInRP", use_.dialogs.closeLater()}});
}

TapSteps VoyagesList::backToList()
{
    return after(tapDelay, [this] { showMyVoyages(); });
}

/// Reporting may start between a tap and its action, which would then hit the voyage being recorded.
TapSteps VoyagesList::unlessReporting(Action change)
{
    return after(tapDelay, [this, change = std::move(change)] {
        if (!use_.state.isvesksending && use_.voyages.selectedVoyage())
            change();
    });
}

void VoyagesList::closeForReporting()
{
    opening_.stop();
    if (std::ranges::any_of(reviewDialogs, [this](QLatin1String id) { return use_.dialogs.isOpen(id); }))
        use_.dialogs.doHideMessageClip();
}

void VoyagesList::addListMyVoyages()
{
    use_.dialogs["noVoyagesClip"].setVisible(use_.voyages.myVoyagesList().isEmpty());
    const int topRow = use_.voyages.selectedVoyage() ? selectedRow() : 0;
    addRows(topRow + rowsPerBatch, use_.dialogs.keep<Timer>(use_.clock));
    putSelection();
    use_.dialogs.list().restoreList(topRow);
}

/// Adds \a count rows now and the rest in batches, so that a long list does not hold up its first frame.
void VoyagesList::addRows(int count, Timer &nextBatch)
{
    RowList &list = use_.dialogs.list();
    const int first = voyageAt(int(list.listList().size()));
    const int last = std::max(1, first - count + 1);
    for (int number = first; number >= last; --number) {
        const VoyageRecord &voyage = *use_.voyages.voyage(number);
        const View row = list.add("kit/RecordRow", {{"text", voyage.vname}});
        row["line2"].setText(nauticalMilesToCustomUnit(voyage.distance, use_.units.unitDistance));
    }
    if (last > 1)
        nextBatch.start(batchPause, [this, &nextBatch] { addRows(rowsPerBatch, nextBatch); });
}

void VoyagesList::selectRow(int row)
{
    use_.voyages.select(voyageAt(row));
    putSelection();
}

void VoyagesList::putSelection()
{
    use_.dialogs.list().selectOneList(selectedRow());
    for (const auto &[button, dialog] : tools)
        use_.dialogs[button].setEnabled(use_.voyages.selectedVoyage() != nullptr);
}

/// The number of the voyage in a row. Rows count from 0, the newest voyage.
int VoyagesList::voyageAt(int row) const
{
    return int(use_.voyages.myVoyagesList().size()) - row;
}

/// Past the last row without a selection.
int VoyagesList::selectedRow() const
{
    return int(use_.voyages.myVoyagesList().size()) - use_.voyages.myVoyageSelected();
}

QString VoyagesList::selectedName() const
{
    const VoyageRecord *voyage = use_.voyages.selectedVoyage();
    return voyage ? voyage->vname : QString();
}

void VoyagesList::doDeleteVoyage()
{
    use_.voyages.deleteSelected();
    showMyVoyages();
}

void VoyagesList::doRenameVoyage()
{
    if (const QString name = use_.lineEditor.stFleetName.text(); !name.isEmpty())
        use_.voyages.renameSelected(name);
    showMyVoyages();
}

void VoyagesList::exportVoyageGPX(int number)
{
    exportPos_ = number;
    use_.permissions.checkForStorageExportPermission();
}

void VoyagesList::exportVoyageGPXAfterPermissions(int number)
{
    const auto positions = use_.voyages.positions(number);
    if (!positions)
        return;
    const QString vname = use_.voyages.voyage(number)->vname;
    const auto fileName = use_.documents.write("Pelorin_" + vname + ".gpx", voyageToXML(vname, *positions));
    if (!fileName)
        return;
    use_.dialogs.showMessage(exportedDialog);
    use_.dialogs["filename"].setText(*fileName);
}

} // namespace pelorin
