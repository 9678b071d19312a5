#pragma once

#include "ui/entry/TextField.h"
#include "ui/touch/TapEntry.h"

namespace pelorin {

/// A text field's place in a dialog.
struct FieldPlacement {
    TextField *field = nullptr;
    /// The path of the view that the field covers.
    QString anchor;
    Keyboard keyboard = Keyboard::Default;
    /// Units left free at the anchor's left, for an icon.
    double inset = 0;
    /// Asked at each placement pass.
    std::function<bool()> isPassword;
    /// Asked at each visibility pass; without it the field always shows.
    std::function<bool()> isVisible;
    /// The field takes the focus at each placement pass.
    bool takesFocus = false;
};

/// All that the dialog view has to know about one dialog. A feature hands it over once.
///
/// A body `scrollClip` and a list `listClip` in the artwork scroll by themselves.
struct Dialog {
    QString id;
    /// The file in artwork/dialogs/, where it is not named after the id.
    QString artwork;

    /// Asks for the blurred backdrop, or for the dim layer where blurring costs too much.
    bool background = false;
    /// Shows the dim layer in any case, over whatever backdrop is up.
    bool dims = false;
    bool opensWithoutFade = false;
    bool nextOpensWithoutFade = false;
    /// Keeps the working frame rate while it is open.
    bool holdsFrameRate = false;

    std::vector<FieldPlacement> fields;
    /// Runs when the dialog's views exist, before it fades in.
    Action setUp;
    /// Runs after a resize, a rotation or a change of theme.
    Action rebuild;

    TapTable taps;
    /// What the Back key does in place of closing the dialog.
    Action onBack;
    /// The Back key passes this dialog by.
    bool ignoresBack = false;
    Action onEnter;
};

} // namespace pelorin
