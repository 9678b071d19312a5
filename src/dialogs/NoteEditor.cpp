/*
 * Sets up one multi-line text field with a length limit and defines two dialogs around it that
 * differ in nothing but their id. Both point to the same field, so this object must stay alive for
 * as long as either dialog can be shown.
 */
#include "dialogs/NoteEditor.h"

#include "dialogs/DialogView.h"

namespace pelorin {

NoteEditor::NoteEditor(Surface &surface, Clock &clock, DialogView &dialogs)
    : stAddNote(surface, clock,
                {.name = "stAddNote",
                 .returnKey = TextField::ReturnKey::Go,
                 .maxLength = longestNote,
                 .isMultiLine = true})
{
    for (const QString &id : {QStringLiteral("addNote"), QStringLiteral("editNote")}) {
        dialogs.define({
            .id = id,
            .artwork = "note",
            .background = true,
            .holdsFrameRate = true,
            .fields = {{.field = &stAddNote, .anchor = "addNote"}},
            .taps = {{"bClose", dialogs.closeLater()}},
        });
    }
}

} // namespace pelorin
