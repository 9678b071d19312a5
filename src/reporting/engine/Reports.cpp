/*
 * Turns fixes into JSON reports, posts them and applies the answers to the shared ReportingState.
 * A send method counts the attempt and hands post() two member functions, one for a readable
 * answer and one for a failure, so position and static reports share the transport but keep their
 * own counters. The time of a report waits in a tmp member and reaches the state only once the
 * service has accepted the report.
 */
#include "reporting/engine/Reports.h"

#include "account/WebSession.h"
#include "core/Configuration.h"
#include "core/Json.h"
#include "core/OptionStore.h"
#include "core/WebHost.h"
#include "format/Dates.h"
#include "reporting/engine/ReportFormat.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/records/MyVessels.h"
#include "reporting/records/MyVoyages.h"
#include "services/analytics/Analytics.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace pelorin {
namespace {

// Compared with the whole message of an error answer; a different wording or case would count as
// an ordinary error and not restart the login.
constexpr QStringView sessionLost = u"User is not logged in";

} // namespace

Reports::Reports(const Needs &needs)
    : use_(needs)
{}

bool Reports::sendVesk(const QList<GpsFix> &fixes)
{
    const VesselRecord *vessel = use_.vessels.selectedVessel();
    if (!vessel || fixes.isEmpty())
        return false;

    const VoyageRecord *voyage = use_.voyages.selectedVoyage();
    // The voyage's last point has to be read before appendPoint() adds the new one. Without a
    // selected voyage condense() gets no previous point.
    const VoyagePoint point = condense(fixes, voyage ? voyage->lastPoint : std::nullopt);
    // Grows until forgetMaxSpeed() puts it back to 0: point speeds of 5, 8 and 6 leave it at 8.
    veskcruisemaxspeed_ = std::max(veskcruisemaxspeed_, point.speed);
    use_.voyages.appendPoint(point, veskcruisemaxspeed_);
    use_.store.saveOptionsEvenInBackground();

    tmpLastVeskPosTime_ = dateToString(point.time);
    ++use_.state.vesksentcount;
    const QJsonObject report =
        positionReport(use_.configuration.veskchallenge, *vessel, use_.vessels.myVoyage, point,
                       use_.state.veskNotificationInterval);
    if (post("/send_vesk_data", report, &Reports::completeSendVeskData, &Reports::loaderIOErrorHandlerVesk)) {
        use_.analytics.sendVeskAnalytics("send", 0);
        setStatus("Sending position...");
    } else {
        use_.analytics.sendVeskAnalytics("error", 0, "could not send");
        setStatus("Error - Could not send position");
    }
    // True means that a report was attempted, even if post() could not send it; only the status
    // line and the analytics tell the difference.
    return true;
}

bool Reports::sendVeskStatic(const GpsFix &fix)
{
    const VesselRecord *vessel = use_.vessels.selectedVessel();
    if (!vessel)
        return false;

    tmpLastVeskStaticTime_ = dateToString(use_.clock.now());
    ++use_.state.vesksentcountStatic;
    const QJsonObject report =
        staticReport(use_.configuration.veskchallenge, *vessel, use_.vessels.myVoyage, fix);
    if (post("/send_vesk_static_data", report, &Reports::completeSendVeskStatic,
             &Reports::loaderIOErrorHandlerVeskStatic)) {
        use_.analytics.sendVeskStaticAnalytics("send");
        setStatus("Sending static info");
    } else {
        use_.analytics.sendVeskStaticAnalytics("error", "could not send");
        setStatus("Error - Could not send static");
    }
    return true;
}

bool Reports::post(const QString &path, const QJsonObject &report, void (Reports::*complete)(const Answer &),
                   void (Reports::*failed)())
{
    const HttpRequest request{
        .address = use_.host.api(path),
        .headers = {{"Content-type", "application/json"}},
        .body = QJsonDocument(QJsonArray{report}).toJson(QJsonDocument::Compact),
    };
    // An empty body or a JSON null calls neither handler, while a body that cannot be parsed
    // counts as a failure. Only a status of "error" makes an error answer, so one without a status
    // is taken as a success.
    const auto read = [this, complete, failed](const QByteArray &body) {
        if (body.isEmpty())
            return;
        const std::optional<const QJsonValue> answer = json::parse(body);
        if (!answer)
            (this->*failed)();
        else if (!answer->isNull())
            (this->*complete)({(*answer)["status"].toString() == u"error", json::text((*answer)["message"])});
    };
    return use_.http.send(request, this, {read, [this, failed](int) { (this->*failed)(); }});
}

void Reports::completeSendVeskData(const Answer &answer)
{
    // Goes out before the answer is judged, so its listeners still see the old counters and status
    // line. On success positionAccepted() follows, after both are up to date.
    emit positionAnswered();
    if (answer.isError) {
        if (answer.message == sessionLost)
            use_.session.restartLogin();
        use_.analytics.sendVeskAnalytics("error", 0, answer.message);
        setStatus("Error sending - " + answer.message);
        return;
    }
    ++use_.state.vesksuccessfulcount;
    ++use_.state.vesksuccessfulcountPerSession;
    use_.state.lastVeskPosTime = tmpLastVeskPosTime_;
    use_.analytics.sendVeskAnalytics("success", use_.state.vesksuccessfulcount);
    setStatus("Success - position sent");
    emit positionAccepted();
}

void Reports::completeSendVeskStatic(const Answer &answer)
{
    if (answer.isError) {
        use_.analytics.sendVeskStaticAnalytics("error", answer.message);
        if (answer.message == sessionLost)
            use_.session.restartLogin();
        setStatus("Error sending static- " + answer.message);
        return;
    }
    ++use_.state.vesksuccessfulcountStatic;
    use_.state.lastVeskStaticTime = tmpLastVeskStaticTime_;
    // Cleared on success alone: after an error or a lost answer the demand for a static report
    // still stands.
    use_.state.isveskforcestatic = false;
    use_.analytics.sendVeskStaticAnalytics("success");
    setStatus("Success - static info sent");
}

void Reports::loaderIOErrorHandlerVesk()
{
    // The status has to be set first, because the analytics call reads its text back from the
    // state.
    setStatus("Error - could not send");
    use_.analytics.sendVeskAnalytics("error", 0, use_.state.veskSendingStatus);
    emit positionLost();
}

void Reports::loaderIOErrorHandlerVeskStatic()
{
    setStatus("Error - could not send static");
    use_.analytics.sendVeskStaticAnalytics("error", use_.state.veskSendingStatus);
}

void Reports::setStatus(const QString &status)
{
    // Stored before the signal, so that listeners read the new text.
    use_.state.veskSendingStatus = status;
    emit statusChanged();
}

} // namespace pelorin
