#include "diagnostics/IdDialogs.h"

#include "core/Identity.h"
#include "diagnostics/Handout.h"
#include "dialogs/DialogView.h"

namespace pelorin {
namespace {

constexpr char deviceDialog[] = "deviceID";
constexpr char installDialog[] = "installID";
constexpr char hiddenDialog[] = "hiddenMessage";

} // namespace

IdDialogs::IdDialogs(DialogView &dialogs, Identity &identity, Handout &handout)
    : dialogs_(dialogs)
    , identity_(identity)
    , handout_(handout)
{
    const TapEntry ok{"bOK", dialogs_.closeLater()};
    const Action copyId = [this] { handout_.copy(identity_.installid, "InstallID copied to clipboard"); };
    dialogs_.define({.id = deviceDialog, .background = true, .taps = {ok}});
    dialogs_.define(
        {.id = installDialog, .background = true, .taps = {ok, {"bCopy", atOnce(copyId) + ok.steps}}});
    dialogs_.define({.id = hiddenDialog, .taps = {ok}});
}

void IdDialogs::showDeviceID()
{
    identity_.getUniqueId();
    show(deviceDialog, identity_.uniqueId);
    if (!identity_.uniqueId.isEmpty())
        handout_.copy(identity_.uniqueId, "Device ID copied to clipboard");
}

void IdDialogs::showInstallID()
{
    show(installDialog, identity_.installid);
}

void IdDialogs::showFpt()
{
    show(deviceDialog, identity_.fpt);
}

void IdDialogs::showHiddenMessage()
{
    dialogs_.showMessage(hiddenDialog);
}

void IdDialogs::show(const QString &id, const QString &value)
{
    if (!dialogs_.isOpen(id))
        dialogs_.showMessage(id);
    if (!value.isEmpty())
        dialogs_["dtext"].setText(value);
}

} // namespace pelorin
