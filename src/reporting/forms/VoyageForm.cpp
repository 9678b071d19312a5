#include "reporting/forms/VoyageForm.h"

#include "core/OptionStore.h"
#include "dialogs/DialogView.h"
#include "format/Numbers.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/forms/EtaEditor.h"
#include "reporting/forms/FormEditors.h"
#include "reporting/forms/SetUpWizard.h"
#include "reporting/records/CodeTables.h"
#include "reporting/records/MyVessels.h"
#include "reporting/records/RecordKinds.h"

namespace pelorin {
namespace {

constexpr QLatin1String formId{"voyageDetails"};
constexpr Millis startDelay = 250ms;
constexpr int hourButtons = 4;
constexpr double draughtStep = 0.1;
constexpr int mostListedDraughtInTenths = 100;

} // namespace

VoyageForm::VoyageForm(const Needs &needs)
    : use_(needs)
{
    defineForm();
    defineEditors();
}

void VoyageForm::defineForm()
{
    const TapSteps forceStatic = atOnce([this] { use_.state.isveskforcestatic = true; });
    TapTable taps{
        {"fasaUp.bClose", forceStatic + use_.dialogs.closeLater()},
        {"fasaDown.bUpdateVoyage", forceStatic + use_.dialogs.closeLater()},
        {"fasaDown.bStartCruising", forceStatic + after(startDelay, [this] { emit startRequested(); })},
        {"bDestination", after(tapDelay, [this] { use_.editors.editLine("setDestination"); })},
        {"bETA", after(tapDelay, [this] { use_.etaEditor.doVeskETA(); })},
        {"bStatus", after(tapDelay, [this] { doVesselStatusScrollList(); })},
        {"bDraught", after(tapDelay, [this] { use_.dialogs.showMessage("setDraught"); })},
    };
    for (int hours = 1; hours <= hourButtons; ++hours) {
        taps.push_back(
            {"bHour" + QString::number(hours), after(tapDelay, [this, hours] { doVeskETAAddHour(hours); })});
    }
    use_.dialogs.define({.id = formId, .background = true, .setUp = [this] { putMyVoyage(); }, .taps = taps});
}

void VoyageForm::defineEditors()
{
    VoyageDetails &voyage = use_.vessels.myVoyage;
    use_.dialogs.define(
        use_.editors.describe({"setDestination", voyage.destination, acceptedName}, backToForm()));
    use_.dialogs.define(use_.editors.describe(
        "setDraught", {{"sliderDraught", voyage.draught, mostDraught, draughtStep}}, backToForm()));
    use_.etaEditor.backToForm = backToForm();
}

Action VoyageForm::backToForm()
{
    return [this] { doBackToMyVoyage(); };
}

void VoyageForm::doVoyageDetails()
{
    use_.dialogs.showMessage(formId);
}

void VoyageForm::doBackToMyVoyage()
{
    use_.dialogs.showMessage(formId, Fade::None);
}

void VoyageForm::putMyVoyage()
{
    if (!use_.dialogs.isOpen(formId))
        return;
    putVessel();
    catchUpPastEta();

    const View form = use_.dialogs.view();
    const VoyageDetails &voyage = use_.vessels.myVoyage;
    showValue(form["destination_text"], voyage.destination, "(voyage destination)");
    form["eta_text"].setText(use_.etaEditor.etaText());
    form["status_text"].setText(voyage.status);
    form["draught_text"].setText(numberToText(voyage.draught));
    putButtons();
    use_.store.saveOptions();
}

void VoyageForm::putVessel()
{
    const VesselRecord *vessel = use_.vessels.selectedVessel();
    const QString none = "-";
    use_.dialogs["vesselname_text"].setText(vessel ? vessel->sname : none);
    use_.dialogs["mmsi_text"].setText(vessel ? vessel->mmsi : none);
}

void VoyageForm::putButtons()
{
    const bool isSetUp = !use_.wizard.checkVeskWizard();
    if (isSetUp)
        use_.wizard.end();
    const View start = use_.dialogs["fasaDown.bStartCruising"];
    start.setEnabled(isSetUp);
    start.setVisible(!use_.state.isvesksending);
    use_.dialogs["fasaDown.bUpdateVoyage"].setVisible(use_.state.isvesksending);
}

void VoyageForm::catchUpPastEta()
{
    VoyageDetails &voyage = use_.vessels.myVoyage;
    const QDateTime now = use_.clock.now();
    if (!use_.state.isvesksending && (voyage.eta.isEmpty() || now > stringToDate(voyage.eta)))
        voyage.setEta(now);
}

void VoyageForm::doVeskETAAddHour(int hours)
{
    use_.vessels.myVoyage.setEta(use_.clock.now().addMSecs(Millis(hours * 1h).count()));
    putMyVoyage();
}

void VoyageForm::doVesselStatusScrollList()
{
    VoyageDetails &voyage = use_.vessels.myVoyage;
    use_.editors.pick(listOf(navigationalStatuses, voyage.status, voyage.statuscode), backToForm());
}

void VoyageForm::doDraughtScrollList()
{
    double &draught = use_.vessels.myVoyage.draught;
    PickerList list{
        .type = "draught",
        .title = "Select Vessel's draught",
        .current = numberToText(draught),
        .isCompact = true,
        .choose = [&draught](const PickerRow &row) { draught = textToNumber(row.name); },
    };
    for (int tenths = 0; tenths <= mostListedDraughtInTenths; ++tenths) {
        const QString metres = numberToText(tenths / 10.0);
        list.rows.append({metres, metres});
    }
    use_.editors.pick(std::move(list), backToForm());
}

} // namespace pelorin
