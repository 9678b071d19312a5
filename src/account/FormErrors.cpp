#include "account/FormErrors.h"

#include "dialogs/DialogView.h"
#include "ui/screen/Toast.h"

namespace pelorin {
namespace {

constexpr char errorBar[] = "messageClip";
constexpr std::chrono::seconds toastTime = 6s;

} // namespace

FormErrors::FormErrors(DialogView &dialogs, Toast &toast)
    : dialogs_(dialogs)
    , toast_(toast)
{}

void FormErrors::show(const QString &text)
{
    dialogs_.setBusy(false);
    if (const View bar = dialogs_[errorBar]) {
        bar.setText(text);
        bar.show();
    } else {
        toast_.showAndHideSimpleMessage(text, toastTime, ToastStyle::Failure);
    }
}

void FormErrors::hide()
{
    dialogs_[errorBar].hide();
}

TapEntry FormErrors::tapEntry()
{
    return {.control = errorBar, .steps = atOnce([this] { hide(); }), .flashes = false};
}

} // namespace pelorin
