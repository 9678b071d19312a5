#pragma once

#include "dialogs/Dialog.h"

namespace pelorin {

/// The text field that all dialogs for one line of text share, and the description that they start from.
class LineEditor
{
public:
    struct Editor {
        QString id;
        Keyboard keyboard = Keyboard::Default;
        /// Takes the text at OK, or at Enter unless the field is empty.
        std::function<void(const QString &text)> store;
        /// Follows OK, Close and a taken Enter, after the tap's flash.
        Action backToForm;
    };

    LineEditor(Surface &surface, Clock &clock);

    /// Openers fill it before they show their dialog.
    TextField stFleetName;

    /// The field over the anchor `fleetname`, focused.
    FieldPlacement placement(Keyboard keyboard = Keyboard::Default);
    /// A dialog with `bClose` and `bOK` that comes and goes without a fade, ready to be defined.
    Dialog describe(const Editor &editor);

private:
    Clock &clock_;
};

} // namespace pelorin
