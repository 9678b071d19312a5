/*
 * Gathers a snapshot of the app and of the scripted device into one JSON object. stateOf() reads
 * the simple values in place and leaves voyages and notifications to helpers, which turn each
 * record into an object of its own.
 */
#include "drive/Session.h"

#include <QJsonArray>

namespace pelorin::drive {
namespace {

QJsonArray voyagesOf(const MyVoyages &voyages)
{
    QJsonArray list;
    // Without voyages the array is empty, so the answer has the "voyages" member in either case.
    for (const VoyageRecord &voyage : voyages.myVoyagesList())
        list.append(QJsonObject{
            {"name", voyage.vname}, {"points", voyage.pointCount}, {"distance", voyage.distance}});
    return list;
}

QJsonObject describe(const Notification &one, Millis dueIn)
{
    // The cast picks one of QJsonValue's number constructors; a count of type long would be
    // ambiguous among them.
    return {{"id", one.id}, {"title", one.title}, {"body", one.body}, {"dueInMs", qint64(dueIn.count())}};
}

QJsonArray describe(const ScriptedNotifications &notifications)
{
    QJsonArray all;
    // Shown ones come first, with 0 as their time; a pending one that is 5 seconds ahead has a
    // dueInMs of 5000.
    for (const Notification &shown : notifications.shown())
        all.append(describe(shown, 0ms));
    for (const auto &[notification, dueIn] : notifications.pending())
        all.append(describe(notification, dueIn));
    return all;
}

} // namespace

QJsonObject stateOf(Session &session)
{
    // QJsonObject sorts its keys, so the order here does not reach the answer. "page" is fully
    // encoded: a space in the address appears as %20.
    return {
        {"started", session.app.core.activity.hasInit},
        {"dialog", session.app.dialogs.view.pos()},
        {"picker", session.app.ui.picker.scrollListType()},
        {"drawer", session.app.settings.drawer.title()},
        {"toast", session.app.ui.toast.text()},
        {"indicator", session.app.ui.stage.loadingclip.segment()},
        {"panel", session.app.ui.stage.veskClip.segment()},
        {"signedIn", session.app.account.session.islogin()},
        {"frameRate", session.device.frames.rate()},
        {"reporting", session.app.reporting.state.isvesksending},
        {"status", session.app.reporting.state.veskSendingStatus},
        {"keepAwake", session.device.wakeLock.held},
        {"notifications", describe(session.device.notifications)},
        {"analytics", QJsonArray::fromStringList(session.device.liveAnalytics.events.names)},
        {"clipboard", session.device.clipboard.text},
        {"voyages", voyagesOf(session.app.reporting.voyages)},
        {"openedUrl", session.device.browser.openedUrl},
        {"page", session.device.webView.url.toString(QUrl::FullyEncoded)},
    };
}

} // namespace pelorin::drive
