/*
 * Builds the content of position and static reports and signs them. condense first reduces a batch
 * of fixes to one voyage point; positionReport then sends that point with a signature over its
 * coordinates and course, while staticReport signs the vessel's size, name and number. Both
 * signatures go through sign, which shortens message and digest alike.
 */
#include "reporting/engine/ReportFormat.h"

#include "format/Durations.h"
#include "format/Geodesy.h"
#include "format/Numbers.h"
#include "reporting/records/VesselRecord.h"
#include "reporting/records/VoyageDetails.h"

#include <QMessageAuthenticationCode>

#include <cmath>

namespace pelorin {
namespace {

// The fifth decimal of a degree of latitude is about 1.1 metres.
constexpr int positionDecimals = 5;
/// Of the message that is signed, and of the signature.
constexpr qsizetype signedLength = 20;

QString sign(const QString &key, const QString &message)
{
    if (key.isEmpty())
        return {};
    // Only the first 20 characters are signed. Two coordinates such as -67.108599 take ten each
    // and fill them, so the course then has no effect on the signature. The MD5 digest has 32
    // hexadecimal digits, of which 20 are kept.
    const QByteArray digest = QMessageAuthenticationCode::hash(message.left(signedLength).toUtf8(),
                                                               key.toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex().left(signedLength));
}

/// In double precision, where -67.1086 comes out as -67.108599. The service does the same.
QString cutAtSixthDecimal(double degrees)
{
    return numberToText(std::trunc(degrees * 1e6) / 1e6);
}

} // namespace

VoyagePoint condense(const QList<GpsFix> &fixes, const std::optional<VoyagePoint> &previous)
{
    double knots = 0;
    double mps = 0;
    int speeds = 0;
    QList<double> courses;
    for (const GpsFix &fix : fixes) {
        // An unknown speed, held as 0, would pull the mean towards a standstill.
        if (fix.isSpeedMeasured) {
            knots += fix.speed;
            mps += fix.speedmps;
            ++speeds;
        }
        // A course that nobody measured would pull the mean towards north.
        if (fix.isCourseMeasured)
            courses.append(fix.rotation);
    }

    // Time, accuracy and elevation come from the newest fix, and so does the position, which is
    // not averaged. An empty list would make last() invalid.
    VoyagePoint point{fixes.last()};
    point.isSpeedMeasured = speeds > 0;
    point.speedmps = point.isSpeedMeasured ? mps / speeds : 0;
    // Rounds to a tenth of a knot: 5.0 and 5.5 sum to 10.5, which gives 52.5, then 53, then 5.3.
    point.speed = point.isSpeedMeasured ? roundHalfUp(10 * knots / speeds) / 10 : 0;
    point.isCourseMeasured = !courses.isEmpty();
    // A circular mean is needed because courses wrap at north: 350 and 10 average to north, not to
    // 180.
    point.rotation = point.isCourseMeasured ? toInt32(roundHalfUp(circularMean(courses))) : 0;
    // Rounded before the distance is taken, so that the leg fits the coordinates that the point
    // keeps.
    point.lat = roundToDecimal(point.lat, positionDecimals);
    point.lon = roundToDecimal(point.lon, positionDecimals);
    if (previous) {
        point.distance = getDistance(point, *previous, LengthUnit::NauticalMiles);
        // A time that cannot be compared gives a duration of 0.
        point.duration = countSecondsBetween(previous->timeUTC, point.timeUTC, Zone::UTC).value_or(0);
    }
    return point;
}

QString getAuthString(const QString &key, double lat, double lon, int course)
{
    return sign(key, cutAtSixthDecimal(lat) + cutAtSixthDecimal(lon) + QString::number(course));
}

QString getAuthStringStatic(const QString &key, const VesselRecord &vessel)
{
    // The parts are joined without separators and then cut by sign, so a long name can push the
    // MMSI out of the signed text.
    return sign(key, numberToText(vessel.slength) + numberToText(vessel.swidth) + vessel.sname + vessel.mmsi);
}

QJsonObject positionReport(const QString &key, const VesselRecord &vessel, const VoyageDetails &voyage,
                           const VoyagePoint &point, int notify)
{
    // Speed travels in tenths, 5.3 knots as 53. The coordinates go out as they are in the point,
    // while the signature uses their cut text, so -67.1086 is signed as -67.108599.
    return {
        {"mmsi", vessel.mmsi},
        {"lat", point.lat},
        {"lon", point.lon},
        {"time", point.timeUTC},
        {"accuracy", point.accuracy},
        {"elevation", point.elevation},
        {"course", point.rotation},
        {"speed", roundHalfUp(point.speed * 10)},
        {"status", voyage.statuscode},
        {"notify", notify},
        {"auth", getAuthString(key, point.lat, point.lon, point.rotation)},
        {"isveskapp", "true"},
    };
}

QJsonObject staticReport(const QString &key, const VesselRecord &vessel, const VoyageDetails &voyage,
                         const GpsFix &fix)
{
    // Draught travels in tenths, so 4.25 becomes 43. The signature covers length, width, name and
    // MMSI, not the voyage fields or the time.
    return {
        {"mmsi", vessel.mmsi},
        {"imo", vessel.imo},
        {"callsign", vessel.callsign},
        {"name", vessel.sname},
        {"type", vessel.stypecode},
        {"subtype", vessel.subtypecode},
        {"role", vessel.role},
        {"length", vessel.slength},
        {"width", vessel.swidth},
        {"eta", voyage.etaUTC},
        {"draught", roundHalfUp(voyage.draught * 10)},
        {"destination", voyage.destination},
        {"time", fix.timeUTC},
        {"isveskapp", "true"},
        {"auth", getAuthStringStatic(key, vessel)},
    };
}

} // namespace pelorin
