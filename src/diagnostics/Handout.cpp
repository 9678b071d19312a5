#include "diagnostics/Handout.h"

#include "platform/Clipboard.h"
#include "ui/screen/Toast.h"
#include "ui/touch/TapEntry.h"

namespace pelorin {

Handout::Handout(Clock &clock, Clipboard &clipboard, Toast &toast)
    : clock_(clock)
    , clipboard_(clipboard)
    , toast_(toast)
{}

void Handout::copy(const QString &text, const QString &notice)
{
    clipboard_.setText(text);
    clock_.after(tapDelay, this, [this, notice] { toast_.showAndHideSimpleMessage(notice); });
}

} // namespace pelorin
