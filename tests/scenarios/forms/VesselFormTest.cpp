/*
 * Drives the vessel form, its editors and the vessel list through the controls a user would press,
 * and checks the labels, the dialogs and the reports that result. Each test starts from a ready
 * app that holds one selected vessel, ALBA. Editors open from a row of the form and hand their
 * value back to it, and the form itself stores only when it is confirmed. Tests that leave a form
 * therefore check both where the app lands and what the list then holds.
 */
#include "FormsScenario.h"

namespace pelorin {
namespace {

class VesselForms : public FormsScenario
{
protected:
    void SetUp() override { launchReady(); }

    // Edits the vessel that is selected in the list, so it needs a selection. Opening
    // vesselDetails directly gives the form of a new, unnamed vessel instead.
    void editSelected()
    {
        run("open dialog myVessels");
        press("bEdit");
    }

    // The row of the vessel as the list shows it. The selected row has an asterisk after it.
    const QString alba = "ALBA 237012345";
};

TEST_F(VesselForms, WhatIsEnteredOutlastsARestartAndReachesTheService)
{
    editSelected();
    EXPECT_EQ(shown("lengthwidth_text"), "(Boat length and width)");
    EXPECT_DOUBLE_EQ(opacity("lengthwidth_text"), 0.3);
    edit("bVesselName", QStringLiteral("Ångström of the Seven Seas"));
    edit("bCallSign", "SV-12345X");
    press("bSailBoat");
    choose("bVesselType", 3);
    choose("bRole", 1);
    press("bLengthWidth");
    step("sliderLengthClip.bUp", 3);
    step("sliderWidthClip.bUp");
    press("bOK");
    EXPECT_EQ(shown("lengthwidth_text"), "3m x 1m");
    EXPECT_EQ(shown("subtype_text"), "Ketch");
    press("fasaDown.bOK");
    EXPECT_EQ(dialog(), "myVessels");

    // Starting again means that the values reported below have to come from storage and not from
    // the form.
    launch();
    wait(3s);
    startReporting();
    // The name is cut to 20 characters, "Ångström of the Seve", and then loses its two letters
    // outside ASCII, which leaves 18. The call sign keeps its first 7 characters.
    const QJsonObject expected{
        {"name", "ngstrm of the Seve"}, {"callsign", "SV-1234"}, {"type", "36"}, {"subtype", "3"},
        {"role", "Captain/Owner"},      {"length", 3},           {"width", 1}};
    // Comparing key by key lets the report hold other fields as well, and names the key that
    // differs.
    for (const QString &key : expected.keys())
        EXPECT_EQ(lastStatic().value(key), expected[key]) << qPrintable(key);
}

TEST_F(VesselForms, TheSubtypeFollowsTheType)
{
    editSelected();
    press("bVesselType");
    EXPECT_EQ(picker(), "") << "there is no type yet";
    press("bMotorBoat");
    choose("bVesselType", 2);
    // Pressing the type that is already chosen must keep the subtype, while a change of type
    // clears it.
    press("bMotorBoat");
    EXPECT_EQ(shown("subtype_text"), "Cruiser");
    press("bSailBoat");
    EXPECT_EQ(shown("subtype_text"), "(Select sail boat type)");
    EXPECT_EQ(segment("bMotorBoat"), "off");
    // This type has no subtypes, so the row shows a dash and is dimmed.
    press("bOther");
    EXPECT_EQ(shown("subtype_text"), "-");
    EXPECT_DOUBLE_EQ(opacity("bVesselType"), 0.3);
}

TEST_F(VesselForms, BackFromAnEditorReturnsToAnUnchangedForm)
{
    editSelected();
    for (const QString &row : QStringList{"bMMSI", "bVesselName", "bCallSign", "bLengthWidth", "bRole"}) {
        press(row);
        // Makes an entry that back has to throw away: text where a field has the focus, otherwise
        // a step of the slider. Neither result is checked, because an editor may take neither.
        if (!accepts("type 123"))
            accepts("tap sliderLengthClip.bUp");
        back();
        ASSERT_EQ(dialog(), "vesselDetails") << qPrintable(row);
    }
    press("fasaUp.bClose");
    EXPECT_EQ(dialog(), "off") << "no question, and no list for a single vessel";
}

TEST_F(VesselForms, AnEditorKeepsItsEntryThroughARotation)
{
    editSelected();
    press("bMMSI");
    EXPECT_EQ(shown("stFleetName"), "237012345");
    // The typed number replaces the 237012345 that the editor opened with, and is still
    // unconfirmed when the screen turns.
    type("240000001");
    run("resize 1920 1080");
    wait(1s);
    run("key enter");
    wait(250ms);
    EXPECT_EQ(shown("mmsi_text"), "240000001");

    press("bLengthWidth");
    step("sliderLengthClip.bUp");
    run("resize 1080 1920");
    wait(1s);
    // One step before the rotation and one after it make 2 m. Had the rotation reset the slider,
    // the length would be 1 m.
    step("sliderLengthClip.bUp");
    press("bOK");
    EXPECT_EQ(shown("lengthwidth_text"), "2m x 0m");
}

TEST_F(VesselForms, AChangedFormAsksBeforeItCloses)
{
    run("open dialog vesselDetails");
    press("bOther");
    press("fasaUp.bClose");
    EXPECT_EQ(shown("messageText"), "Discard changes to unnamed vessel?");
    // In this question bDelete discards the changes, bClose goes back to the form with its changes
    // kept, and bSave stores them.
    press("bDelete");
    EXPECT_EQ(dialog(), "myVessels");
    EXPECT_EQ(vessels(), QStringList{alba + u'*'});

    editSelected();
    edit("bVesselName", "BORA");
    press("fasaUp.bClose");
    EXPECT_EQ(shown("messageText"), "Discard changes to BORA?");
    press("bClose");
    press("fasaUp.bClose");
    press("bSave");
    EXPECT_EQ(vessels(), QStringList{"BORA 237012345*"});
}

TEST_F(VesselForms, TheListSelectsAndDeletes)
{
    // The added vessel becomes the selected one. With two vessels, closing a form leads to the
    // list, whereas with one it leads to no dialog.
    addVessel("BORA", "240000001");
    run("open dialog vesselDetails");
    press("fasaUp.bClose");
    EXPECT_EQ(dialog(), "myVessels");
    EXPECT_EQ(vessels(), (QStringList{alba, "BORA 240000001*"}));

    press("clip1");
    press("bDelete");
    EXPECT_EQ(shown("messageText"), "Delete ALBA?");
    press("bCancel");
    // The first press brings up the question and the second, on the button of the same name,
    // confirms it.
    press("bDelete");
    press("bDelete");
    EXPECT_EQ(vessels(), QStringList{"BORA 240000001"});
    // Deleting the selected vessel leaves none selected, so each of these buttons has nothing to
    // act on and the list has to stay open.
    for (const QString &button : QStringList{"bDelete", "bEdit", "bDone"}) {
        press(button);
        EXPECT_EQ(dialog(), "myVessels") << qPrintable(button);
    }

    press("clip1");
    // Deletes and confirms, which empties the list and brings up the button for registering a
    // vessel.
    step("bDelete", 2);
    press("noVesselsClip.bRegisterVessel");
    EXPECT_EQ(dialog(), "selectMyVessel");
}

TEST_F(VesselForms, TheUniqueIdFormKeepsARecordOfItsOwn)
{
    run("open dialog getVeskUniqueID");
    edit("bVesselName", "Cleo, II");
    choose("bVesselType", 2);
    choose("bFlag", 1);
    // The comma is dropped from the name.
    EXPECT_EQ(shown("name_text"), "Cleo II");
    EXPECT_EQ(shown("type_text"), "Pleasure Craft (motor boat)");
    EXPECT_EQ(shown("flag_text"), "Andorra");
    press("fasaUp.bClose");
    // Closing the form shows the name of the selected vessel again, untouched by the name entered
    // here.
    EXPECT_EQ(shown("name_text"), "ALBA");
}

TEST_F(VesselForms, EnterOnAnEmptiedFieldOnlyEndsTheTyping)
{
    const struct {
        QString form, row, editor, label, value;
    } editors[]{
        {"vesselDetails", "bMMSI", "setMMSI", "mmsi_text", "237012345"},
        {"vesselDetails", "bVesselName", "setVesselName", "name_text", "BORA"},
        {"vesselDetails", "bCallSign", "setCallSign", "callsign_text", "SV7"},
        {"voyageDetails", "bDestination", "setDestination", "destination_text", "Hydra"},
        {"getVeskUniqueID", "bVesselName", "setVesselName2", "name_text", "Cleo"},
    };
    for (const auto &[form, row, editor, label, value] : editors) {
        SCOPED_TRACE(editor.toStdString());
        run("open dialog " + form);
        // Stores a known value first, so that an empty text stored by the Enter below would show
        // in the label.
        edit(row, value);
        press(row);
        type("");
        run("key enter");
        wait(250ms);
        EXPECT_EQ(dialog(), editor);
        EXPECT_FALSE(accepts("type 1")) << "the field has dropped the focus";
        press("bClose");
        EXPECT_EQ(shown(label), value);
    }
}

} // namespace
} // namespace pelorin
