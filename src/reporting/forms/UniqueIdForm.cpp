/*
 * Defines a short vessel form with its editors for name and size and its pickers for type and
 * flag, all of which write into veskUniqueID. Each way back from an editor or picker goes through
 * doBackToVeskUniqueID(), which shows the form again, and its set-up then redraws name, type and
 * flag from the record. Close leads to the vessel form instead.
 */
#include "reporting/forms/UniqueIdForm.h"

#include "core/reference/Countries.h"
#include "dialogs/DialogView.h"
#include "reporting/forms/FormEditors.h"
#include "reporting/forms/VesselForm.h"
#include "reporting/records/CodeTables.h"

namespace pelorin {
namespace {

constexpr QLatin1String formId{"getVeskUniqueID"};
constexpr QLatin1String nameEditorId{"setVesselName2"};
constexpr QLatin1String sizeEditorId{"setLengthWidth2"};

} // namespace

// The vessel form is kept only as a reference inside the Close step, so it must outlive the dialog
// defined here. The editors likewise hold references into veskUniqueID, so this object has to stay
// in place.
UniqueIdForm::UniqueIdForm(DialogView &dialogs, FormEditors &editors, VesselForm &vesselForm)
    : dialogs_(dialogs)
    , editors_(editors)
{
    dialogs.define({
        .id = formId,
        .background = true,
        .setUp = [this] { putVeskUniqueID(); },
        .taps = {{"fasaUp.bClose", after(tapDelay, [&vesselForm] { vesselForm.doBackToMyVessel(); })},
                 {"fasaDown.bOK"},
                 {"bVesselName", after(tapDelay, [this] { editors_.editLine(nameEditorId); })},
                 {"bVesselType", after(tapDelay, [this] { doVesselTypeScrollList2(); })},
                 {"bFlag", after(tapDelay, [this] { doFlagScrollList(); })}},
    });
    // The editor has an id of its own because "setVesselName" belongs to the vessel form and
    // writes to that form's record. Only the artwork is shared.
    dialogs.define(editors.describe(
        {.id = nameEditorId, .value = veskUniqueID.sname, .accept = acceptedName, .artwork = "setVesselName"},
        backToForm()));
    dialogs.define(
        editors.describeLengthWidth(sizeEditorId, veskUniqueID.slength, veskUniqueID.swidth, backToForm()));
}

Action UniqueIdForm::backToForm()
{
    return [this] { doBackToVeskUniqueID(); };
}

void UniqueIdForm::doGetVeskUniqueID()
{
    dialogs_.showMessage(formId);
}

void UniqueIdForm::doBackToVeskUniqueID()
{
    // Coming back from an editor skips the fade that doGetVeskUniqueID() uses when the form is
    // first opened.
    dialogs_.showMessage(formId, Fade::None);
}

void UniqueIdForm::doVeskLengthWidth2()
{
    dialogs_.showMessage(sizeEditorId);
}

void UniqueIdForm::putVeskUniqueID()
{
    showValue(dialogs_["name_text"], veskUniqueID.sname, "(vessel's name)");
    showValue(dialogs_["type_text"], veskUniqueID.stype, "(select vesse's type)");
    showValue(dialogs_["flag_text"], veskUniqueID.flag, "(vessel's flag)");
}

void UniqueIdForm::doVesselTypeScrollList2()
{
    PickerList list = listOf(boatTypes, veskUniqueID.stype, veskUniqueID.stypecode);
    // The list gets a type of its own in place of the table's, because VesselForm::isBeingEdited()
    // takes the type of boatTypes as a sign that its own vessel is being edited.
    list.type = "vesselstype2";
    editors_.pick(std::move(list), backToForm());
}

void UniqueIdForm::doFlagScrollList()
{
    // This table lives only until the function returns. That is enough, since listOf() copies the
    // texts.
    std::vector<CodedName> flags;
    for (const Country &country : myCountryList())
        flags.push_back({country.code, country.name});
    PickerList list =
        listOf({u"flag", u"Select Vessel's flag", flags}, veskUniqueID.flag, veskUniqueID.flagcode);
    list.isCompact = true;
    editors_.pick(std::move(list), backToForm());
}

} // namespace pelorin
