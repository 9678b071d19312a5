#pragma once

/// NMEA sentences for the tests of the location sources.

#include <QTime>

#include <cmath>

namespace pelorin {

/// Rounded to a tenth, as sentences write speeds, courses, HDOPs and altitudes.
inline double tenths(double value)
{
    return std::round(value * 10) / 10;
}

/// \a value written with \a decimals.
inline QByteArray number(double value, int decimals = 1)
{
    return QByteArray::number(value, 'f', decimals);
}

/// Frames \a body with "$", its checksum and a line ending.
inline QByteArray sentence(const QByteArray &body)
{
    char sum = 0;
    for (const char byte : body)
        sum ^= byte;
    return '$' + body + '*' + QByteArray(1, sum).toHex().toUpper() + "\r\n";
}

inline QByteArray timeField(int second)
{
    return QTime(23, 59, 50).addSecs(second).toString("hhmmss").toLatin1();
}

/// The latitude and longitude fields of a place north and east, with \a decimals of a minute.
inline QByteArray placeFields(double lat, double lon, int decimals)
{
    const auto angle = [decimals](double degrees, int degreeDigits) {
        const double whole = std::floor(degrees);
        return QByteArray::number(whole).rightJustified(degreeDigits, '0')
               + QByteArray::number((degrees - whole) * 60, 'f', decimals).rightJustified(3 + decimals, '0');
    };
    return angle(lat, 2) + ",N," + angle(lon, 3) + ",E";
}

/// At 37.5 N, 23.25 E.
inline const QByteArray atSea = "3730.000,N,02315.000,E";
/// Some 4 m further north, written in the same way.
inline const QByteArray nearby = "3730.002,N,02315.000,E";

/// Making 10 knots at \a place. The tenth second is midnight.
inline QByteArray rmcAt(const QByteArray &talker, const QByteArray &place, int second)
{
    const QByteArray date = second < 10 ? "050324" : "060324";
    return sentence(talker + "RMC," + timeField(second) + ",A," + place + ",10.0,90.0," + date + ",,,A");
}

/// With an HDOP of 2, as many metres up as \a second.
inline QByteArray ggaAt(const QByteArray &talker, const QByteArray &place, int second)
{
    return sentence(talker + "GGA," + timeField(second) + ',' + place + ",1,08,2.0,"
                    + QByteArray::number(second) + ",M,35.0,M,,");
}

inline QByteArray rmc(int second = 0)
{
    return rmcAt("GP", atSea, second);
}

inline QByteArray gga(int second = 0)
{
    return ggaAt("GP", atSea, second);
}

inline QByteArray passage(int seconds)
{
    QByteArray log;
    for (int second = 0; second < seconds; ++second)
        log += rmc(second) + gga(second);
    return log;
}

} // namespace pelorin
