/*
 * Gathers facts about the run, the account, the installation and the device as label and value
 * lines, and hands them out as clipboard text or as rows of a dialog. Both ways start from
 * lines(), which joins four lists and reads the objects in use_ anew at each call, so no line is
 * cached here. Showing the list copies the full text first, then gives the dialog the lines that
 * are not marked copyOnly.
 */
#include "diagnostics/UserStatistics.h"

#include "account/WebSession.h"
#include "core/CarriedOptions.h"
#include "core/Configuration.h"
#include "core/DeviceMeasures.h"
#include "core/Identity.h"
#include "core/StoredLogin.h"
#include "core/WebHost.h"
#include "diagnostics/Handout.h"
#include "diagnostics/Wording.h"
#include "dialogs/DialogView.h"
#include "qx/globals/Globals.h"
#include "services/Connectivity.h"
#include "services/PermissionFlows.h"
#include "services/analytics/UsageAnalytics.h"
#include "ui/screen/ScreenLayout.h"

namespace pelorin {
namespace {

constexpr char dialogId[] = "statsInfoList";
// Fills the isInDialog place of a Line: a row that ends in copyOnly goes into the copied text but
// not into the dialog. A row without it takes the default, true, and appears in both.
constexpr bool copyOnly = false;

QString dateText(const std::optional<QDateTime> &date)
{
    return date ? date->toString() : QStringLiteral("null");
}

} // namespace

UserStatistics::UserStatistics(const Needs &needs)
    : use_(needs)
{
    // The id may be defined once per DialogView, which asserts this, so two UserStatistics cannot
    // share one.
    use_.dialogs.define(
        {.id = dialogId, .background = true, .taps = {{"fasaUp.bClose", use_.dialogs.closeLater()}}});
}

void UserStatistics::copyStatsToClipboard()
{
    if (use_.dialogs.isOpen(dialogId))
        return;
    // The line break stands before each line, so the text has none at its end: "User
    // Statistics\nIs 64 bit: true".
    QString text = QStringLiteral("User Statistics");
    for (const Line &line : lines())
        text += '\n' + line.label + ": " + line.value;
    use_.handout.copy(text, "User statistics copied to clipboard.");
}

void UserStatistics::doShowStatsList()
{
    if (use_.dialogs.isOpen(dialogId))
        return;
    // Has to come before showMessage(), since copyStatsToClipboard() returns without copying once
    // the dialog is open.
    copyStatsToClipboard();
    QVariantList shown;
    for (const Line &line : lines()) {
        if (line.isInDialog)
            shown.append(QVariantMap{{"label", line.label}, {"value", line.value}});
    }
    // Builds the dialog's view. The rows are set after it, because a view fetched earlier would be
    // the one that this call tears down.
    use_.dialogs.showMessage(dialogId);
    use_.dialogs.view().set("lines", shown);
}

QList<UserStatistics::Line> UserStatistics::lines() const
{
    // The order here is the order of the lines in the text and in the dialog.
    return usageLines() + accountLines() + installationLines() + deviceLines();
}

QList<UserStatistics::Line> UserStatistics::usageLines() const
{
    return {
        {"Launch Counter", word(use_.carried.launchcounter)},
        {"First Launch Date", dateText(use_.carried.firstlaunchdate)},
        {"Last Launch Date", dateText(use_.carried.lastlaunchdate)},
        {"Device Inches", word(roundToDecimal(use_.measures.deviceInches, 1))},
        {"Ships Viewed", word(use_.usage.shipsViewedListForAnalytics.size())},
        {"Server Errors", word(use_.host.serverErrosCountForAnalytics)},
        {"Tiles Count", word(use_.global.countTiles)},
    };
}

QList<UserStatistics::Line> UserStatistics::accountLines() const
{
    const StoredLogin &login = use_.login;
    // Without a visible email the login name takes its line, and so shows in the dialog although
    // the "Username" row is copyOnly.
    const QString &visibleEmail = use_.session.visibleUserEmail;
    return {
        {"Username", login.loginusername, copyOnly},
        {"Visible user email", visibleEmail.isEmpty() ? login.loginusername : visibleEmail},
        {"Is logged in", word(use_.session.islogin()), copyOnly},
        {"Is social login", word(login.trySocialLogin), copyOnly},
        {"Social login provider", login.socialProvider, copyOnly},
        {"User ID", use_.session.user().loginuserid},
    };
}

QList<UserStatistics::Line> UserStatistics::installationLines() const
{
    // The map provider is asked at each call, so a function assigned later takes effect at the
    // next copy. An empty std::function would throw here.
    return {
        {"Country Code", use_.configuration.countryCode()},
        {"Install ID", use_.identity.installid},
        {"Device ID", use_.identity.uniqueId},
        {"Device ID from ANE", use_.identity.uniqueIdFromANE},
        {"Current Version", build::currentVersion},
        {"Map Provider", mapprovider()},
        {"Anonymized", word(use_.global.isAnonymized)},
        {"Internet Conn", word(use_.connectivity.isinternet())},
        {"InternetQX Conn", word(use_.connectivity.isinternetQX())},
        {"Geo Supported", word(use_.permissions.isgeosupported)},
        {"Geo Permission", word(use_.permissions.hasGeoPermission)},
        {"Is 64 bit", word(build::is64bit)},
    };
}

QList<UserStatistics::Line> UserStatistics::deviceLines() const
{
    // Each of these rows is copyOnly, so the dialog's rows end with those of installationLines().
    const DeviceMeasures &measures = use_.measures;
    return {
        {"Store", build::store, copyOnly},
        {"App ", build::app, copyOnly},
        {"Device model ", use_.identity.properties.device_product_model, copyOnly},
        {"Buttons Scale", word(measures.buttonsScale), copyOnly},
        {"Objects Scale", word(measures.objectsScale), copyOnly},
        {"Status bar height", word(measures.addstatusbar), copyOnly},
        {"Navigation bar height", word(measures.addnavigationbar), copyOnly},
        {"X offset", word(measures.addnavigationalbaroffsetX), copyOnly},
        {"Navigation bar width", word(measures.addnavigationbarwidth), copyOnly},
        {"Orientation", use_.layout.getScreenOrientation(), copyOnly},
    };
}

} // namespace pelorin
