#pragma once

#include "ui/touch/TapEntry.h"

namespace pelorin {

class DialogView;
class Toast;

/// Tells the user why a form has failed: in the open dialog's error bar, or in a toast when there is none.
class FormErrors
{
public:
    FormErrors(DialogView &dialogs, Toast &toast);

    /// Also hides the dialog's busy mark.
    void show(const QString &text);
    void hide();
    /// For a dialog's description: a tap on the bar hides it.
    TapEntry tapEntry();

private:
    DialogView &dialogs_;
    Toast &toast_;
};

} // namespace pelorin
