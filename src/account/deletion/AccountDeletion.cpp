#include "account/deletion/AccountDeletion.h"

#include "account/AccountRequests.h"
#include "account/WebSession.h"
#include "core/StoredLogin.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "platform/Surface.h"
#include "ui/screen/StatusIndicator.h"
#include "ui/screen/Toast.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"

namespace pelorin {
namespace {

constexpr char form[] = "deleteAccount";
constexpr char supportTick[] = "bOnOffCustomerSupport";
constexpr char confirmTick[] = "bOnOffConfirmDelete";
constexpr char explanationBox[] = "kit/ReasonEntry";
constexpr char couldNotDelete[] = "Something went wrong. Couldn't delete account";
/// All that the service answers when it refuses.
constexpr char failureDeleteAccountEndpointResponse[] =
    R"(<div id="busy-indicator" style="display:block;"></div>)";
constexpr Millis closeDelay = 200ms;

QString tickSegment(bool isTicked)
{
    return isTicked ? QStringLiteral("tick") : QStringLiteral("off");
}

QString rowName(qsizetype index)
{
    return "clip" + QString::number(index + 1);
}

} // namespace

AccountDeletion::AccountDeletion(const Needs &needs)
    : use_(needs)
    , userInput_(needs.entries, {form, "stDeleteAccountUserInput", "userinputMC", "userinput"})
    , password_(needs.entries, {.dialog = form,
                                .name = "stDeleteAccountPassword",
                                .box = "passwordMC",
                                .anchor = "password",
                                .isMasked = [] { return true; },
                                .inset = 48})
{
    use_.dialogs.define({
        .id = form,
        .background = true,
        .opensWithoutFade = true,
        .fields = {userInput_.placement(), password_.placement()},
        .setUp = [this] { showDeleteAccount(); },
        .taps = taps(),
    });
    for (const FormEntry *entry : {&userInput_, &password_})
        connect(entry, &FormEntry::changed, this, &AccountDeletion::saveScrollPosition);
}

TapTable AccountDeletion::taps()
{
    const TapSteps save = atOnce([this] { saveScrollPosition(); });
    const auto toggles = [&](bool &tick) {
        return save + atOnce([&tick] { tick = !tick; }) + after(tapDelay, [this] { drawTicks(); });
    };
    TapTable table{
        {"fasaUp.bClose", use_.dialogs.closeLater()},
        {"fasaDown.bSubmit", atOnce([this] { doLoadDeleteAccount(); })},
        userInput_.tapEntry(),
        password_.tapEntry(),
        {supportTick, toggles(customerSupportDeleteAccount_)},
        {confirmTick, toggles(confirmDeleteAccount_)},
    };
    for (int index = 0; index < DeletionReason::mostRows; ++index) {
        table.push_back({rowName(index), save + atOnce([this, index] {
                                             choose(reason_.rows()[index]);
                                         }) + after(tapDelay, [this] { showDeleteAccount(); }),
                         [this, index] { return index < reason_.rows().size(); }});
    }
    return table;
}

void AccountDeletion::doShowDeleteAccount()
{
    userInput_.reset();
    password_.reset();
    use_.dialogs.showMessage(form);
}

void AccountDeletion::choose(const DeletionReason::Row &row)
{
    reason_.choose(row);
    if (!row.subReason)
        userInput_.setText({});
}

void AccountDeletion::saveScrollPosition()
{
    if (use_.dialogs.isOpen(form))
        deleteAccountPreviousScrollPosition_ = use_.dialogs.messageScroll()->offset();
}

void AccountDeletion::showDeleteAccount()
{
    if (!use_.dialogs.isOpen(form))
        return;
    use_.dialogs["goodbye_label"].setText(use_.session.user().loginfullname + ", we will miss you!");
    addRows();
    userInput_.draw();
    password_.draw();
    drawTicks();
    use_.dialogs.view().settleLayout();
    use_.dialogs.messageScroll()->scrollTo(deleteAccountPreviousScrollPosition_);
}

/// The box for the explanation stands among the rows, below the choice that it explains.
void AccountDeletion::addRows()
{
    const View container = use_.dialogs["clipcontainer"];
    userInput_.reset();
    container.removeAllChildren();
    Surface &surface = use_.entries.surface;
    const QList<DeletionReason::Row> rows = reason_.rows();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const DeletionReason::Row &row = rows[index];
        const View view = surface.create(
            "kit/ReasonRow", container,
            {{"objectName", rowName(index)}, {"text", row.text()}, {"indented", row.subReason.has_value()}});
        view.setOn(reason_.isChosen(row));
        if (reason_.isExplained(row))
            surface.create(explanationBox, container);
    }
    if (!reason_.needsText())
        surface.create(explanationBox, container).hide();
}

void AccountDeletion::drawTicks()
{
    use_.dialogs[supportTick].setSegment(tickSegment(customerSupportDeleteAccount_));
    use_.dialogs[confirmTick].setSegment(tickSegment(confirmDeleteAccount_));
}

QString AccountDeletion::objection() const
{
    if (!reason_.isComplete())
        return "Please select one of the options";
    if (password_.text().isEmpty())
        return "Please enter your password";
    if (!confirmDeleteAccount_)
        return "Please confirm that you want to delete your account by checking the tickbox";
    // Of an account that signs in with Google, only the service knows the password.
    if (!use_.stored.trySocialLogin && password_.text() != use_.stored.loginpassword)
        return "Wrong Password";
    if (reason_.needsText() && userInput_.text().isEmpty())
        return "Please fill out the form";
    return {};
}

void AccountDeletion::doLoadDeleteAccount()
{
    if (const QString text = objection(); !text.isEmpty()) {
        tell(text);
        return;
    }
    use_.toast.showAndHideSimpleMessage("Deleting account...", 50s);
    HttpRequest request =
        use_.requests.post("/en/users/delete?_=" + use_.requests.cacheBuster(10'000'000), fields());
    if (use_.session.islogin())
        request.cookies = true;
    const bool isSent =
        use_.http.send(request, this,
                       {.complete = [this](const QByteArray &body) { completeDeleteAccountHandler(body); },
                        .failed = [this](int) { loaderIOErrorHandlerDeleteAccount(); }});
    if (!isSent)
        loaderIOErrorHandlerDeleteAccount();
}

FormFields AccountDeletion::fields() const
{
    FormFields fields = reason_.fields(userInput_.text());
    fields.append(FormFields{
        {deletionField("password"), password_.text()}, {"_method", "POST"}, {"agreeToDelete", "on"}});
    if (customerSupportDeleteAccount_)
        fields.emplaceBack("contactSupport", "on");
    return fields;
}

void AccountDeletion::completeDeleteAccountHandler(const QByteArray &body)
{
    use_.indicator.showLoadingClip(Loading::Off);
    if (body.trimmed() == failureDeleteAccountEndpointResponse) {
        tell(couldNotDelete);
        return;
    }
    userInput_.setText({});
    password_.setText({});
    use_.session.logout();
    use_.entries.clock.after(closeDelay, this, [this] { use_.dialogs.doHideMessageClip(); });
    tell("Account Deleted Successfully");
}

void AccountDeletion::loaderIOErrorHandlerDeleteAccount()
{
    use_.host.loaderIOErrorHandlerSilent();
    use_.indicator.showLoadingClip(Loading::Error);
    tell(couldNotDelete);
}

void AccountDeletion::tell(const QString &text)
{
    use_.toast.showAndHideSimpleMessage(text, 2s);
}

} // namespace pelorin
