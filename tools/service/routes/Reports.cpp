/*
 * Takes in the position and static reports of a vessel. Both handlers check the members, rebuild
 * the text that the app signed, compare the signature and leave the rest to accept, which demands
 * a session before it stores and announces the report. The numbers must be written just as the app
 * writes them, or the signatures differ.
 */
#include "service/routes/Checks.h"
#include "service/routes/Routes.h"
#include "service/routes/Sessions.h"

#include <QLocale>
#include <QMessageAuthenticationCode>

namespace pelorin::standin {
namespace {

constexpr int signedLength = 20;
constexpr char timePattern[] = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)";
// eta has slashes in its date where time has hyphens.
constexpr char etaPattern[] = R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d)";

QString shortest(double number)
{
    // Zero is taken first because negative zero would come out as "-0"; cutting -0.0000004 at six
    // decimals gives one.
    return number == 0 ? "0" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString cutAtSixDecimals(double degrees)
{
    // trunc cuts towards zero and does not round: 37.1234567 gives 37.123456, and -1.2345678 gives
    // -1.234567.
    return shortest(std::trunc(degrees * 1e6) / 1e6);
}

void requireSignature(const QJsonObject &report, const QString &message, const Backend &backend)
{
    const QByteArray key = backend.configuration["challenge"].toString().toUtf8();
    // An HMAC with MD5 over the first 20 characters of the message; a longer message adds nothing.
    // Its 32 hex digits are cut to 20 as well.
    const QByteArray digest =
        QMessageAuthenticationCode::hash(message.left(signedLength).toUtf8(), key, QCryptographicHash::Md5);
    // With an empty challenge no signature is expected, and auth must then be empty too.
    const QByteArray due = key.isEmpty() ? QByteArray() : digest.toHex().left(signedLength);
    require(report["auth"].toString().toUtf8() == due, "auth does not sign " + message);
}

Answer accept(const Request &request, Backend &backend, QList<QJsonObject> &reports, const QString &line)
{
    // Comes after the checks of form and signature, so a malformed report throws even without a
    // session. A refused report is neither stored nor announced.
    if (!signedIn(request, backend))
        return notLoggedIn();
    reports.append(request.json);
    backend.announce(request.json["time"].toString() + "  " + request.json["mmsi"].toString() + "  " + line);
    return Answer::json({{"status", "success"}});
}

} // namespace

Answer servePosition(const Request &request, Backend &backend)
{
    const QJsonObject &report = request.json;
    // A number's lower bound is 0 unless given, so elevation must lift it to allow negative
    // heights.
    requireMembers(report,
                   {{"mmsi"}, {"time", timePattern}, {"status", R"(\d\d?)"}, {"auth"}, {"isveskapp", "true"}},
                   {{"lat", -90, 90},
                    {"lon", -180, 180},
                    {.name = "accuracy", .whole = true},
                    {"elevation", -unbounded},
                    {"course", 0, 360, true},
                    {.name = "speed", .whole = true},
                    {"notify", 3, 24, true}});
    const double latitude = report["lat"].toDouble();
    const double longitude = report["lon"].toDouble();
    const double course = report["course"].toDouble();
    // The three numbers are joined without separators: 37.5, 23.25 and 90 sign as "37.523.2590".
    requireSignature(report, cutAtSixDecimals(latitude) + cutAtSixDecimals(longitude) + shortest(course),
                     backend);
    // speed counts tenths of a knot, so 124 is announced as 12.4 kn.
    return accept(request, backend, backend.positionReports,
                  QString::asprintf("position %.5f %.5f, course %03.0f, %.1f kn", latitude, longitude, course,
                                    report["speed"].toDouble() / 10));
}

Answer serveStatic(const Request &request, Backend &backend)
{
    const QJsonObject &report = request.json;
    requireMembers(report,
                   {{"mmsi"},
                    {"imo"},
                    {"callsign"},
                    {"name"},
                    {"type", R"(\d*)"},
                    {"subtype", "[1-8]?"},
                    {"role", "Captain/Owner|Passenger|"},
                    {"eta", etaPattern},
                    {"destination"},
                    {"time", timePattern},
                    {"isveskapp", "true"},
                    {"auth"}},
                   {{"length"}, {"width"}, {.name = "draught", .whole = true}});
    const QString name = report["name"].toString();
    const QString size = shortest(report["length"].toDouble()) + shortest(report["width"].toDouble());
    // Length 12.5, width 4 and the name Argo make "12.54Argo", followed by the mmsi; this order is
    // part of the signature.
    requireSignature(report, size + name + report["mmsi"].toString(), backend);
    // One arg call with both texts fills the places in a single pass, so a "%2" inside the
    // vessel's name stays as it is.
    return accept(
        request, backend, backend.staticReports,
        QStringLiteral(R"(vessel "%1", destination "%2")").arg(name, report["destination"].toString()));
}

} // namespace pelorin::standin
