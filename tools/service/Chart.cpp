#include "service/Chart.h"

#include <QDateTime>
#include <QPolygonF>
#include <QtMath>

#include <numeric>

namespace pelorin::standin {
namespace {

constexpr QRgb landColour = qRgb(0, 0, 0);
constexpr QRgb waterColour = qRgb(117, 207, 240);

constexpr Place waypoints[] = {atSea, {37.86, 23.57}, {37.84, 23.62}, {37.88, 23.65}, atSea};
constexpr double knots = 6;
constexpr double minutesPerDegree = 60;

/// The length of a degree of longitude, in degrees of latitude.
double narrowing(Place place)
{
    return std::cos(qDegreesToRadians(place.latitude));
}

/// "ddmm.mmmm", for an angle that is north or east.
QString nmeaAngle(double degrees, int degreeDigits)
{
    const qint64 units = qRound64(degrees * 600'000);
    return QString::asprintf("%0*lld%07.4f", degreeDigits, units / 600'000, double(units % 600'000) / 10'000);
}

QByteArray sentence(const QString &content)
{
    const QByteArray bytes = content.toLatin1();
    const char checksum = std::accumulate(bytes.begin(), bytes.end(), char(0), std::bit_xor<char>());
    return '$' + bytes + '*' + QByteArray(1, checksum).toHex().toUpper() + "\r\n";
}

QByteArray fix(const QDateTime &moment, Place place, double course)
{
    const QString time = moment.toString("hhmmss");
    const QString position = nmeaAngle(place.latitude, 2) + ",N," + nmeaAngle(place.longitude, 3) + ",E";
    const QString motion = QString::asprintf("%.1f,%.1f", knots, course);
    return sentence("GPGGA," + time + ',' + position + ",1,09,0.9,2.0,M,35.0,M,,")
           + sentence("GPRMC," + time + ",A," + position + ',' + motion + moment.toString(",ddMMyy,,,")
                      + 'A');
}

} // namespace

bool isLand(Place place)
{
    // Longitude first.
    static const QPolygonF attica({{23.0, 37.93},
                                   {23.53, 38.04},
                                   {23.58, 37.97},
                                   {23.68, 37.955},
                                   {23.74, 37.86},
                                   {23.78, 37.81},
                                   {24.03, 37.65},
                                   {24.05, 38.3},
                                   {23.0, 38.3}});
    static const QPolygonF salamis(
        {{23.41, 37.9}, {23.46, 37.875}, {23.53, 37.93}, {23.52, 37.99}, {23.44, 37.98}});
    static const QPolygonF aegina({{23.42, 37.77}, {23.48, 37.675}, {23.56, 37.76}, {23.52, 37.775}});
    return std::ranges::any_of(std::array{&attica, &salamis, &aegina}, [place](const QPolygonF *shore) {
        return shore->containsPoint({place.longitude, place.latitude}, Qt::OddEvenFill);
    });
}

QImage drawChart(Place centre, int zoom, QSize size)
{
    const double eastward = 360 / std::ldexp(512, zoom);
    const double southward = eastward * narrowing(centre);
    const QPoint middle(size.width() / 2, size.height() / 2);
    QImage chart(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const Place place{centre.latitude - (y - middle.y()) * southward,
                              centre.longitude + (x - middle.x()) * eastward};
            chart.setPixel(x, y, isLand(place) ? landColour : waterColour);
        }
    }
    return chart;
}

QByteArray samplePassage()
{
    QByteArray log;
    QDateTime moment({2024, 6, 1}, {8, 0}, Qt::UTC);
    for (size_t leg = 1; leg < std::size(waypoints); ++leg) {
        const Place from = waypoints[leg - 1];
        const Place to = waypoints[leg];
        const double north = (to.latitude - from.latitude) * minutesPerDegree;
        const double east = (to.longitude - from.longitude) * minutesPerDegree * narrowing(from);
        const double course = std::fmod(qRadiansToDegrees(std::atan2(east, north)) + 360, 360);
        const int seconds = qRound(std::hypot(north, east) / knots * 3600);
        for (int second = 0; second < seconds; ++second, moment = moment.addSecs(1)) {
            const double part = double(second) / seconds;
            const Place place{std::lerp(from.latitude, to.latitude, part),
                              std::lerp(from.longitude, to.longitude, part)};
            log += fix(moment, place, course);
        }
    }
    return log;
}

} // namespace pelorin::standin
