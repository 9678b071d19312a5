/*
 * Edits one vessel in myVessel, a working copy that reaches the list only through
 * doSetVeskVessel(). Opening the form stores a snapshot in myVesselOLD_, and the editors and
 * pickers write straight into myVessel and then come back to the form, which redraws. For a new
 * vessel the selection is set to 0 and the old one remembered, so that saving appends an entry and
 * leaving without saving can restore it. OK without an MMSI goes to the "noMMSI" question instead
 * of saving. After saving, the way leads on to the vessel list or, during the wizard, back there.
 */
#include "reporting/forms/VesselForm.h"

#include "core/OptionStore.h"
#include "dialogs/DialogView.h"
#include "dialogs/SearchList.h"
#include "format/Numbers.h"
#include "format/Texts.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/forms/FormEditors.h"
#include "reporting/forms/SetUpWizard.h"
#include "reporting/forms/VesselList.h"
#include "reporting/records/CodeTables.h"
#include "reporting/records/MyVessels.h"

#include <array>

namespace pelorin {
namespace {

constexpr QLatin1String formId{"vesselDetails"};
constexpr int longestCallSign = 7;

// Ties a button of the form to the vessel type it sets, and to the hint shown until a subtype is
// chosen.
struct TypeButton {
    QLatin1String name;
    const VesselType &type;
    QLatin1String subtypePlaceholder;
};

constexpr std::array typeButtons{
    TypeButton{QLatin1String("bMotorBoat"), pleasureCraft, QLatin1String("(Select motor boat type)")},
    TypeButton{QLatin1String("bSailBoat"), sailingVessel, QLatin1String("(Select sail boat type)")},
    TypeButton{QLatin1String("bOther"), otherVessel, QLatin1String("-")},
};

/// Null without a type, and for the other types that a vessel from the search may bring.
const TypeButton *buttonOf(const VesselRecord &vessel)
{
    // The record holds the type by name, so the button is found by comparing names.
    const auto button = std::ranges::find_if(
        typeButtons, [&](const TypeButton &candidate) { return candidate.type.name == vessel.stype; });
    return button == typeButtons.end() ? nullptr : &*button;
}

const CodeTable *subtypesOf(const VesselRecord &vessel)
{
    // Null has two causes: no button matches the type, or the type has no subtypes. Callers treat
    // both as nothing to pick from.
    const TypeButton *button = buttonOf(vessel);
    return button ? button->type.subtypes : nullptr;
}

QString sizeOf(const VesselRecord &vessel)
{
    // Only when both are 0 does the size count as empty and give way to the placeholder. A length
    // of 12 with a width of 0 is still shown.
    if (vessel.slength == 0 && vessel.swidth == 0)
        return {};
    return numberToText(vessel.slength) + "m x " + numberToText(vessel.swidth) + u'm';
}

} // namespace

VesselForm::VesselForm(const Needs &needs)
    : use_(needs)
{
    defineForm();
    defineEditors();
    defineDiscardQuestion();
}

void VesselForm::defineForm()
{
    TapTable taps = leavingTaps();
    std::ranges::move(editingTaps(), std::back_inserter(taps));
    use_.dialogs.define({.id = formId, .background = true, .setUp = [this] { putMyVessel(); }, .taps = taps});
}

TapTable VesselForm::leavingTaps()
{
    const TapSteps restore = atOnce([this] { restoreSelection(); });
    // With a single vessel there is nothing to choose in the list, and during the wizard closing
    // has to lead back to the wizard.
    const auto hasChoice = [this] {
        return use_.vessels.myVesselsList.size() > 1 && !use_.wizard.isveskwizard();
    };
    const Action doAskDiscardVesselChanges = [this] { use_.dialogs.showMessage("discardVesselChanges"); };
    const Action doNoMMSI = [this] { use_.dialogs.showMessage("noMMSI", Fade::None); };

    // Order matters, from the special case to the general one. Close asks first if there are
    // changes, then goes to the list if there is a choice, and otherwise just closes. OK looks for
    // a missing MMSI before it falls through to saving.
    TapTable taps{
        {"fasaUp.bClose", after(tapDelay, doAskDiscardVesselChanges),
         [this] { return myVesselHasChanged(); }},
        {"fasaUp.bClose", restore + use_.list.showLater(), hasChoice},
        {"fasaUp.bClose", restore + use_.dialogs.closeLater()},
        {"fasaDown.bOK", atOnce(doNoMMSI), [this] { return myVessel.mmsi.isEmpty(); }},
    };
    std::ranges::move(leaveSaved("fasaDown.bOK", atOnce([this] { doSetVeskVessel(); })),
                      std::back_inserter(taps));
    return taps;
}

TapTable VesselForm::leaveSaved(const QString &button, const TapSteps &first)
{
    // The steps in first run ahead of either way out. The wizard's entry comes before the one
    // without a condition, which would otherwise take its taps too.
    return {
        {button, first + use_.dialogs.closeLater(), [this] { return use_.wizard.isveskwizard(); }},
        {button, first + use_.list.showLater()},
    };
}

TapTable VesselForm::editingTaps()
{
    const auto edit = [this](const QString &id) {
        return after(tapDelay, [this, id] { use_.editors.editLine(id); });
    };
    TapTable taps{
        {"bMMSI", edit("setMMSI")},
        {"bVesselName", edit("setVesselName")},
        {"bCountry", atOnce([this] { use_.searchList.stLongList.setText({}); })
                         + after(tapDelay, [this] { emit countryRequested(); })},
        {"bCallSign", edit("setCallSign")},
        {"bVesselType", after(tapDelay, [this] { doVesselTypeScrollList(); }),
         [this] { return subtypesOf(myVessel) != nullptr; }},
        {"bLengthWidth", after(tapDelay, [this] { use_.dialogs.showMessage("setLengthWidth"); })},
        {"bRole", after(tapDelay, [this] { doVeskRole(); })},
    };
    // Capturing the button by reference is sound here, because it refers to an element of the
    // constant array, which outlives the loop and the table.
    for (const TypeButton &button : typeButtons)
        taps.push_back({button.name, after(tapDelay, [this, &button] { doSetVesselType(button.type); })});
    return taps;
}

void VesselForm::defineEditors()
{
    FormEditors &editors = use_.editors;
    const Action back = backToForm();
    const auto callSign = [](const QString &typed) { return cutText(typed, longestCallSign); };
    // Each dialog is taken by value because the elements of a braced list are const, and onBack
    // still has to be set before the dialog is moved on.
    for (Dialog editor : {
             editors.describe({.id = "setMMSI", .value = myVessel.mmsi, .keyboard = Keyboard::Number}, back),
             editors.describe({.id = "setIMO", .value = myVessel.imo, .keyboard = Keyboard::Number}, back),
             editors.describe({"setVesselName", myVessel.sname, acceptedName}, back),
             editors.describe({"setCallSign", myVessel.callsign, callSign}, back),
             editors.describeLengthWidth("setLengthWidth", myVessel.slength, myVessel.swidth, back),
         }) {
        // The descriptions from FormEditors leave onBack unset. Here Back leads to the form, as
        // Close does.
        editor.onBack = back;
        use_.dialogs.define(std::move(editor));
    }
}

void VesselForm::defineDiscardQuestion()
{
    // This runs each time the question opens, so it names the vessel as it is in the form at that
    // moment.
    const Action nameVessel = [this] {
        const QString name = myVessel.sname.isEmpty() ? QStringLiteral("unnamed vessel") : myVessel.sname;
        use_.dialogs["messageText"].setText("Discard changes to " + name + u'?');
    };
    use_.dialogs.define({
        .id = "discardVesselChanges",
        .background = true,
        .setUp = nameVessel,
        .taps = {{"bClose", after(tapDelay, backToForm())},
                 {"bDelete", atOnce([this] { restoreSelection(); }) + use_.list.showLater()},
                 {"bSave", atOnce([this] { doSetVeskVessel(); }) + use_.list.showLater()}},
    });
}

Action VesselForm::backToForm()
{
    return [this] { doBackToMyVessel(); };
}

void VesselForm::doVesselDetails(const QString &name)
{
    setSelectionAside();
    // The name is the form's first change.
    myVessel = {.sname = replaceInvalidCharacters(name)};
    // The snapshot is empty and not a copy of myVessel, so a name brought along from outside
    // already makes the two differ.
    open({});
}

void VesselForm::doEditVessel()
{
    // Without a selection nothing opens. The selection stays as it is here, so saving writes over
    // that entry.
    if (const VesselRecord *selected = use_.vessels.selectedVessel()) {
        myVessel = *selected;
        open(myVessel);
    }
}

void VesselForm::open(const VesselRecord &snapshot)
{
    myVesselOLD_ = snapshot;
    use_.dialogs.showMessage(formId);
}

void VesselForm::doBackToMyVessel()
{
    use_.dialogs.showMessage(formId, Fade::None);
}

void VesselForm::setSelectionAside()
{
    // Selections count from 1, so 0 stands for none and makes the next save append.
    myVesselSelectedOLD_ = std::exchange(use_.vessels.myVesselSelected, 0);
}

void VesselForm::restoreSelection()
{
    MyVessels &vessels = use_.vessels;
    // A selection made meanwhile is left alone. The old one is also dropped if the list has become
    // too short for it: 3 is not restored when only 2 vessels are left.
    if (vessels.myVesselSelected == 0 && myVesselSelectedOLD_ <= vessels.myVesselsList.size())
        vessels.myVesselSelected = myVesselSelectedOLD_;
}

void VesselForm::doSetVeskVessel()
{
    MyVessels &vessels = use_.vessels;
    // A new vessel gets an empty entry at the end, which is then selected and filled below. With 2
    // vessels in the list the selection becomes 3, which is index 2.
    if (!vessels.selectedVessel()) {
        vessels.myVesselsList.emplaceBack();
        vessels.myVesselSelected = int(vessels.myVesselsList.size());
    }
    vessels.myVesselsList[vessels.myVesselSelected - 1] = myVessel;
    // Set with each save, so that the changed vessel data is not left waiting for its usual turn.
    use_.state.isveskforcestatic = true;
    use_.store.saveOptions();
}

bool VesselForm::isBeingEdited() const
{
    static const QStringList dialogs{
        formId,           "setMMSI", "setIMO",          "setVesselName",        "setCallSign",
        "setLengthWidth", "noMMSI",  "selectMyCountry", "discardVesselChanges", "askDeleteVessel"};
    // FormEditors::pick() hides the form while a picker is open, so the open dialog alone can't
    // tell. The type of the picker's list covers that time.
    const auto isPicking = [this](const CodeTable *table) {
        return use_.picker.scrollListType() == table->pickerType;
    };
    return dialogs.contains(use_.dialogs.pos())
           || std::ranges::any_of(std::array{&motorBoatSubtypes, &sailBoatSubtypes, &roles, &boatTypes},
                                  isPicking);
}

void VesselForm::putMyVessel()
{
    // The fields are looked up in whichever dialog is open, so with another one in front there is
    // nothing here to fill.
    if (!use_.dialogs.isOpen(formId))
        return;
    const View form = use_.dialogs.view();
    showValue(form["mmsi_text"], myVessel.mmsi, "(boat mmsi)");
    showValue(form["name_text"], myVessel.sname, "(boat name)");
    showValue(form["country_text"], myVessel.country, "(boat country)");
    showValue(form["role_text"], myVessel.role, "(Select your role on the ship)");
    showValue(form["callsign_text"], myVessel.callsign, "(boat call sign)");
    showValue(form["lengthwidth_text"], sizeOf(myVessel), "(Boat length and width)");
    putType();
    // Coming back from an editor or picker sets the form up again and so passes through here,
    // which stores the options after each edit.
    use_.store.saveOptions();
}

void VesselForm::putType()
{
    const View form = use_.dialogs.view();
    const TypeButton *chosen = buttonOf(myVessel);
    for (const TypeButton &button : typeButtons)
        form[button.name].setOn(&button == chosen);
    showValue(form["subtype_text"], myVessel.subtype,
              chosen ? chosen->subtypePlaceholder : QLatin1String("(Select boat sub type)"));
    // The button is dimmed only if a type is set that offers no subtypes and the vessel brings
    // none of its own. Without a type it stays at full strength beside the general hint.
    const bool hasNone = !myVessel.stype.isEmpty() && !subtypesOf(myVessel) && myVessel.subtype.isEmpty();
    form["bVesselType"].setOpacity(hasNone ? placeholderOpacity : 1);
}

void VesselForm::doSetVesselType(const VesselType &type)
{
    // A subtype belongs to its type, so going from motor boat to sail boat clears it. Tapping the
    // type that is already set keeps it.
    if (myVessel.stype != type.name) {
        myVessel.subtype.clear();
        myVessel.subtypecode.clear();
    }
    myVessel.stype = type.name.toString();
    myVessel.stypecode = type.code.toString();
    putMyVessel();
}

void VesselForm::doVesselTypeScrollList()
{
    // The list depends on the type: each one has its own table, and without a table nothing opens.
    if (const CodeTable *subtypes = subtypesOf(myVessel))
        use_.editors.pick(listOf(*subtypes, myVessel.subtype, myVessel.subtypecode), backToForm());
}

void VesselForm::doVeskRole()
{
    use_.editors.pick(listOf(roles, myVessel.role, myVessel.rolecode), backToForm());
}

void VesselForm::doVesselsTypeScrollList()
{
    use_.editors.pick(listOf(boatTypes, myVessel.stype, myVessel.stypecode), backToForm());
}

void VesselForm::doVeskIMO()
{
    use_.editors.editLine("setIMO");
}

} // namespace pelorin
