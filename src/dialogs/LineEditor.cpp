/*
 * Turns a short editor description into a full dialog around one shared text field. OK and Enter
 * run the same action, which stores the text at once and goes back to the form after the tap
 * delay, while Close goes back without storing.
 */
#include "dialogs/LineEditor.h"

namespace pelorin {

LineEditor::LineEditor(Surface &surface, Clock &clock)
    : stFleetName(surface, clock, {.name = "stFleetName", .returnKey = TextField::ReturnKey::Go})
    , clock_(clock)
{}

FieldPlacement LineEditor::placement(Keyboard keyboard)
{
    return {.field = &stFleetName, .anchor = "fleetname", .keyboard = keyboard, .takesFocus = true};
}

Dialog LineEditor::describe(const Editor &editor)
{
    // The editor is captured by value because the action outlives the argument. The action also
    // holds this object, which must therefore outlive the dialogs described here.
    const Action setStFleetNameOK = [this, editor] {
        editor.store(stFleetName.text());
        clock_.after(tapDelay, &stFleetName, editor.backToForm);
    };
    return {
        .id = editor.id,
        .background = true,
        .opensWithoutFade = true,
        .nextOpensWithoutFade = true,
        .holdsFrameRate = true,
        .fields = {placement(editor.keyboard)},
        .taps = {{"bClose", after(tapDelay, editor.backToForm)}, {"bOK", atOnce(setStFleetNameOK)}},
        // Enter with nothing typed only ends the typing: the field has dropped the focus by itself.
        .onEnter =
            [this, setStFleetNameOK] {
                // The OK button has no such test, so a tap on it stores an empty text too.
                if (!stFleetName.text().isEmpty())
                    setStFleetNameOK();
            },
    };
}

} // namespace pelorin
