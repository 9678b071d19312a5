/*
 * Receives key presses from the surface once started, and offers Back to the option picker first,
 * then to the open dialog, then to the drawer. The answer travels back in the key press itself, as
 * its consumed flag.
 */
#include "dialogs/KeyRouter.h"

#include "dialogs/DialogView.h"
#include "platform/Surface.h"
#include "ui/entry/OptionPicker.h"
#include "ui/screen/Governor.h"

namespace pelorin {

KeyRouter::KeyRouter(const Needs &needs)
    : use_(needs)
{}

void KeyRouter::start()
{
    connect(&use_.surface, &Surface::keyPressed, this, &KeyRouter::checkKeypress);
}

void KeyRouter::checkKeypress(KeyPress &press)
{
    use_.governor.setFPSworking();
    const Dialog *dialog = use_.dialogs.openDialog();
    if (press.key == Key::Back) {
        press.consumed = stepBack();
        // This and the next step run even when nothing took the key.
        use_.surface.clearFocus();
        use_.dialogs.showHideStageSearch();
    } else if (press.key == Key::Enter && dialog && dialog->onEnter) {
        dialog->onEnter();
    }
}

bool KeyRouter::stepBack()
{
    // A dialog that ignores Back counts like no dialog at all: the drawer is asked, and without a
    // drawer callback the answer is false, which leaves the key unconsumed.
    const Dialog *dialog = use_.dialogs.openDialog();
    if (use_.picker.isScrollList())
        use_.picker.leave();
    else if (!dialog || dialog->ignoresBack)
        return stepBackInDrawer && stepBackInDrawer();
    else if (dialog->onBack)
        dialog->onBack();
    else
        use_.dialogs.doHideMessageClip();
    return true;
}

} // namespace pelorin
