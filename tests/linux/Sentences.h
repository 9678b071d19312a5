#pragma once

/// NMEA sentences for the tests of the location sources.

#include <QTime>

namespace pelorin {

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

/// At 37.5 N, 23.25 E, making 10 knots. The tenth second is midnight.
inline QByteArray rmc(int second = 0)
{
    const QByteArray date = second < 10 ? "050324" : "060324";
    return sentence("GPRMC," + timeField(second) + ",A,3730.000,N,02315.000,E,10.0,90.0," + date + ",,,A");
}

/// At the same place, with an HDOP of 2, as many metres up as \a second.
inline QByteArray gga(int second = 0)
{
    return sentence("GPGGA," + timeField(second) + ",3730.000,N,02315.000,E,1,08,2.0,"
                    + QByteArray::number(second) + ",M,35.0,M,,");
}

inline QByteArray passage(int seconds)
{
    QByteArray log;
    for (int second = 0; second < seconds; ++second)
        log += rmc(second) + gga(second);
    return log;
}

} // namespace pelorin
