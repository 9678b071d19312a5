#include "YachtNetwork.h"

#include "service/Chart.h"

#include <QTime>
#include <QtMath>

#include <array>
#include <cmath>

namespace pelorin::yacht {
namespace {

constexpr int passageSeconds = 240;
constexpr std::array legs{Leg{0, 0}, Leg{95, 90}};
constexpr int plotterPeriod = 2;
constexpr int secondReceiverPeriod = 4;
constexpr double minutesPerDegree = 60;
constexpr double metresPerMile = 1852;
constexpr double metresPerDegree = metresPerMile * minutesPerDegree;
/// Of the second receiver's antenna from the plotter's, in metres: off the track of every leg.
constexpr double antennaNorth = 3;
constexpr double antennaEast = 3;

using standin::Place;

/// Frames \a body with \a start ('!' for AIS), its checksum and a line ending.
QByteArray sentence(const QByteArray &body, char start = '$')
{
    char sum = 0;
    for (const char byte : body)
        sum ^= byte;
    return start + body + '*' + QByteArray(1, sum).toHex().toUpper() + "\r\n";
}

QByteArray number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

QByteArray timeField(int second)
{
    return QTime(10, 0).addSecs(second).toString("hhmmss").toLatin1();
}

/// Slowly, so that the mean over a part of a report's stretch is near the mean over all of it.
double knotsAt(int second)
{
    return 6.0 + 0.3 * std::sin(2 * M_PI * second / 240.0);
}

/// The leg sailed in the second that ends at \a second.
int courseTo(int second)
{
    int course = legs.front().course;
    for (const Leg &leg : legs) {
        if (leg.start < second)
            course = leg.course;
    }
    return course;
}

/// The plotter's antenna, second by second, one second beyond the end.
QList<Place> track()
{
    QList<Place> places{standin::atSea};
    for (int second = 1; second <= passageSeconds + 1; ++second) {
        const double metres = knotsAt(second) * metresPerMile / 3600;
        const double course = qDegreesToRadians(double(courseTo(second)));
        Place at = places.last();
        at.latitude += std::round(std::cos(course)) * metres / metresPerDegree;
        at.longitude += std::round(std::sin(course)) * metres / metresPerDegree
                        / std::cos(qDegreesToRadians(at.latitude));
        places.append(at);
    }
    return places;
}

/// The latitude and longitude fields of \a place with \a decimals of a minute, and the place that they say.
std::pair<QByteArray, Written> written(Place place, int decimals)
{
    const auto angle = [decimals](double degrees, int degreeDigits, double &said) {
        const double scale = std::pow(10, decimals);
        const double whole = std::floor(degrees);
        const double minutes = std::round((degrees - whole) * minutesPerDegree * scale) / scale;
        said = whole + minutes / minutesPerDegree;
        return number(whole, 0).rightJustified(degreeDigits, '0')
               + number(minutes, decimals).rightJustified(3 + decimals, '0');
    };
    Written said;
    const QByteArray fields =
        angle(place.latitude, 2, said.latitude) + ",N," + angle(place.longitude, 3, said.longitude) + ",E";
    return {fields, said};
}

/// Two ships in the offing and, now and then, one's voyage in two parts.
QByteArray aisAt(int second)
{
    static const QByteArray reports[]{"13u?etPv2;0n:dDPwUM1U1Cb069D", "15N4cJ`005Jrek0H@9n`DW5608EP"};
    if (second % 30 == 0)
        return sentence("AIVDM,2,1,7,B,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0", '!')
               + sentence("AIVDM,2,2,7,B,88888888880,2", '!');
    if (second % 3 == 0)
        return sentence("AIVDM,1,1,,A," + reports[second / 3 % 2] + ",0", '!');
    return {};
}

/// Writes the network second by second.
class Network
{
public:
    Recording record()
    {
        for (int second = 0; second <= passageSeconds; ++second) {
            if (second % plotterPeriod == 0)
                writePlotter(second);
            writeInstruments(second);
            if (second % secondReceiverPeriod == 1)
                writeSecondReceiver(second);
            recording_.nmea += aisAt(second);
        }
        recording_.legs = {legs.begin(), legs.end()};
        recording_.seconds = passageSeconds;
        return recording_;
    }

private:
    /// Its fix, with a GLL already of the next second; then its satellites and its route.
    void writePlotter(int second)
    {
        const int moment = second / plotterPeriod;
        const auto [here, thisSecond] = written(places_[second], 3);
        const auto [next, nextSecond] = written(places_[second + 1], 3);
        Written fix = thisSecond;
        fix.second = second;
        fix.knots = std::round(knotsAt(second) * 10) / 10;
        fix.altitude = 1.5 + 0.1 * (3 * moment % 11);
        fix.hdop = (8 + moment % 5) / 10.0;
        Written gll = nextSecond;
        gll.second = second + 1;
        recording_.positions += {fix, gll};

        rmcs_.append("RMC," + timeField(second) + ",A," + here + ',' + number(fix.knots, 1) + ','
                     + number(courseTo(second) + 0.3, 1) + ",010624,4.6,E");
        recording_.nmea +=
            sentence("GP" + rmcs_.last())
            + sentence("GPGGA," + timeField(second) + ',' + here + ",1,09," + number(fix.hdop, 1) + ','
                       + number(fix.altitude, 1) + ",M,35.2,M,,")
            + sentence("GPGLL," + next + ',' + timeField(second + 1) + ",A")
            + sentence("GPGSA,A,3,02,05,12,15,19,24,25,29,,,,,1.7," + number(fix.hdop, 1) + ",1.4")
            + sentence("GPGSV,3,1,10,02,45,060,43,05,30,120,40,12,67,210,45,15,10,300,33")
            + sentence("GPGSV,3,2,10,19,22,045,38,24,51,160,44,25,35,270,41,29,60,330,46")
            + sentence("GPGSV,3,3,10,31,05,090,,32,08,190,")
            + sentence("GPRMB,A,0.02,L,START,MARK1,3756.000,N,02338.000,E,1.85,45.0,5.9,V")
            + sentence("GPAPB,A,A,0.02,L,N,V,V,45.0,T,MARK1,45.0,T,45.0,T");
    }

    /// The plotter's last RMC but one, 1 or 2 s late, among the heading, depth, log, water and wind.
    void writeInstruments(int second)
    {
        const double course = courseTo(second);
        const double depth = 38.0 + 0.1 * (second % 17);
        if (second > 0)
            recording_.nmea += sentence("II" + rmcs_[(second - 1) / plotterPeriod]);
        recording_.nmea +=
            sentence("IIHDT," + number(std::fmod(course + 357, 360), 1) + ",T")
            + sentence("IIDPT," + number(depth, 1) + ",0.5")
            + sentence("IIDBT," + number(depth * 3.2808, 1) + ",f," + number(depth, 1) + ",M,"
                       + number(depth / 1.8288, 1) + ",F")
            + sentence("IIMWV,0" + number(40 + second % 7, 0) + ".0,R,14." + number(second % 10, 0) + ",N,A");
        if (second % 2 == 1)
            recording_.nmea += sentence("IIVHW,,T," + number(std::fmod(course + 353, 360), 1) + ",M,"
                                        + number(knotsAt(second) - 0.4, 1) + ",N,,K");
        if (second % 10 == 5)
            recording_.nmea += sentence("IIMTW,21.5,C") + sentence("IIVLW,1234.5,N,12.3,N");
    }

    void writeSecondReceiver(int second)
    {
        Place antenna = places_[second];
        antenna.latitude += antennaNorth / metresPerDegree;
        antenna.longitude += antennaEast / metresPerDegree / std::cos(qDegreesToRadians(antenna.latitude));
        const auto [fields, fix] = written(antenna, 5);
        Written &rmc = recording_.positions.emplace_back(fix);
        rmc.receiver = Receiver::Second;
        rmc.second = second;
        rmc.knots = std::round(knotsAt(second) * 10 + 1) / 10;
        recording_.nmea +=
            sentence("GPRMC," + timeField(second) + ".00,A," + fields + ',' + number(rmc.knots, 1) + ','
                     + number(courseTo(second) + 0.8, 1) + ",010624,,,A");
    }

    QList<Place> places_ = track();
    /// The plotter's, without their talker, oldest first.
    QByteArrayList rmcs_;
    Recording recording_;
};

} // namespace

Recording sailPassage()
{
    return Network().record();
}

} // namespace pelorin::yacht
