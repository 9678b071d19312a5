#include "reporting/status/StatusViews.h"

#include "dialogs/DialogView.h"
#include "format/Numbers.h"
#include "format/UnitTexts.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/feed/LocationFeed.h"
#include "reporting/records/MyVessels.h"
#include "services/Connectivity.h"

#include <array>

namespace pelorin {
namespace {

/// In the order of SpeedUnit.
constexpr std::array speedSegments{QLatin1String("knots"), QLatin1String("kmph"), QLatin1String("mph")};

const char *goodOrBad(bool isGood)
{
    return isGood ? "good" : "error";
}

QString positionText(LatLon position)
{
    constexpr int decimals = 5;
    return numberToText(roundToDecimal(position.lat, decimals)) + ", "
           + numberToText(roundToDecimal(position.lon, decimals));
}

} // namespace

StatusViews::StatusViews(const Needs &needs)
    : use_(needs)
{
    use_.dialogs.define({
        .id = dialogId,
        .background = true,
        .setUp = [this] { refresh(); },
        .taps = {{"fasaDown.bClose", use_.dialogs.closeLater()}},
    });
}

void StatusViews::doVeskPosition()
{
    use_.dialogs.showMessage(dialogId);
}

void StatusViews::refresh()
{
    if (use_.dialogs.isOpen(dialogId))
        putVeskPosition();
    if (use_.state.isvesksending)
        putVeskInfoClip();
}

void StatusViews::put(const QString &name, const QString &text, const char *tone) const
{
    const View field = use_.dialogs[name];
    field.setText(text);
    if (tone)
        field.set("tone", QLatin1String(tone));
}

void StatusViews::putVeskPosition()
{
    const VesselRecord *vessel = use_.vessels.selectedVessel();
    put("vesselname_text", vessel ? vessel->sname : QStringLiteral("-"));
    put("mmsi_text", vessel ? vessel->mmsi : QStringLiteral("-"));
    putFix();
    putProgress();
}

void StatusViews::putFix()
{
    const auto position = use_.feed.gpspos();
    const GpsFix &fix = use_.feed.currentFix();
    const char *tone = position ? "figure" : "pale";
    const SpeedUnit unit = use_.units.unitSpeed;

    put("position_text", position ? positionText(*position) : QString());
    put("speedtext",
        fix.speed == 0 ? QStringLiteral("0") : knotsToCustomUnit(fix.speed, unit).section(u' ', 0, 0), tone);
    use_.dialogs["speedSymbolClip"].setSegment(speedSegments[size_t(unit)]);
    use_.dialogs["speedSymbolClip"].setVisible(fix.speed != 0);
    put("coursetext", QString::number(fix.rotation), tone);
    put("accuracy_text", fix.accuracy == 0 ? QString() : QStringLiteral("%1 m").arg(fix.accuracy),
        goodOrBad(fix.accuracy <= LocationFeed::reportLimit));
}

void StatusViews::putProgress()
{
    const ReportingState &state = use_.state;
    const bool isOnline = use_.connectivity.isinternet() || use_.connectivity.isinternetQX();

    put("lastposition_text", state.lastVeskPosTime);
    put("laststatic_text", state.lastVeskStaticTime);
    put("status_text", state.veskSendingStatus, goodOrBad(!state.veskSendingStatus.startsWith("Error")));
    put("internet_text", isOnline ? QStringLiteral("ON") : QStringLiteral("off"), goodOrBad(isOnline));
    put("positions_text",
        state.vesksentcount == 0
            ? QStringLiteral("-")
            : QStringLiteral("%1 / %2").arg(state.vesksuccessfulcount).arg(state.vesksentcount));
}

void StatusViews::putVeskInfoClip()
{
    const bool isAcquiring = use_.state.veskSendingStatus == ReportingState::acquiringLocation;
    use_.veskInfoClip["text1"].setText(isAcquiring ? ReportingState::acquiringLocation
                                                   : QStringLiteral("Sending position to Quendrix"));
    use_.veskInfoClip["text2"].setText(isAcquiring ? QString() : countsLine());
}

QString StatusViews::countsLine() const
{
    const ReportingState &state = use_.state;
    const QString statics = QStringLiteral("Static sent: %1/%2")
                                .arg(state.vesksuccessfulcountStatic)
                                .arg(state.vesksentcountStatic);
    if (state.vesksentcount > 0)
        return statics
               + QStringLiteral(" - Positions sent: %1/%2")
                     .arg(state.vesksuccessfulcount)
                     .arg(state.vesksentcount);
    return state.vesksentcountStatic > 0 ? statics : QStringLiteral("Positions sent: -");
}

} // namespace pelorin
