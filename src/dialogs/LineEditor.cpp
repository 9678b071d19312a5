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
        .onEnter = setStFleetNameOK,
    };
}

} // namespace pelorin
