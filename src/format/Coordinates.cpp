/*
 * Writes latitudes and longitudes as decimal numbers or as degrees with minutes and perhaps
 * seconds. The degree forms take the size from the absolute value and show the sign only through
 * the hemisphere letter, so the letter must be chosen from the same signed value. parseDeg() goes
 * the other way, but reads notations of its own, without degree or minute marks.
 */
#include "format/Coordinates.h"

#include "format/Geodesy.h"
#include "format/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace pelorin {

namespace {

// Zero counts as north, and likewise as east in lonHemisphere().
QChar latHemisphere(double lat)
{
    return lat < 0 ? u'S' : u'N';
}

QChar lonHemisphere(double lon)
{
    return lon < 0 ? u'W' : u'E';
}

QString sexagesimal(double degrees, QChar hemisphere, LatLonRep latlonrep)
{
    return latlonrep == LatLonRep::DMS ? decimalToDMS(degrees, hemisphere)
                                       : decimalToDMD(degrees, hemisphere);
}

} // namespace

QString decimalToDMS(double degrees, QChar hemisphere)
{
    double whole = 0, minutes = 0;
    // The inner modf splits off the degrees and the outer one the minutes: 37.84775 gives 37 and
    // 50.865, then 50 and 0.865 * 60 = 51.9 seconds.
    const double seconds = std::modf(std::modf(std::abs(degrees), &whole) * 60, &minutes) * 60;
    return QString("%1° %2' %3\" %4")
        .arg(numberToText(whole), numberToText(minutes), numberToText(roundToDecimal(seconds, 2)),
             hemisphere);
}

QString decimalLatToDMS(double lat)
{
    return decimalToDMS(lat, latHemisphere(lat));
}

QString decimalLonToDMS(double lon)
{
    return decimalToDMS(lon, lonHemisphere(lon));
}

QString decimalToDMD(double degrees, QChar hemisphere)
{
    double whole = 0;
    // Scaling by 1000 before the floor keeps three decimals: 50.8648 becomes 50.864. As 59.9999
    // becomes 59.999, the minutes do not reach 60.
    const double minutes = std::floor(1000 * std::modf(std::abs(degrees), &whole) * 60) / 1000;
    return QString("%1°%2'%3").arg(numberToText(whole), numberToText(minutes), hemisphere);
}

QString decimalLatToDMD(double lat)
{
    return decimalToDMD(lat, latHemisphere(lat));
}

QString decimalLonToDMD(double lon)
{
    return decimalToDMD(lon, lonHemisphere(lon));
}

QString latToCustomUnit(double lat, LatLonRep latlonrep)
{
    if (std::isnan(lat))
        return {};
    return latlonrep == LatLonRep::Decimal ? numberToText(roundToDecimal(lat, 5))
                                           : sexagesimal(lat, latHemisphere(lat), latlonrep);
}

QString lonToCustomUnit(double lon, LatLonRep latlonrep)
{
    if (std::isnan(lon))
        return {};
    // Only the decimal form passes through adjustLon(); the degree forms write the longitude as it
    // was given.
    return latlonrep == LatLonRep::Decimal ? numberToText(roundToDecimal(adjustLon(lon), 4))
                                           : sexagesimal(lon, lonHemisphere(lon), latlonrep);
}

double parseDeg(const QString &text)
{
    // Both patterns are anchored at the two ends, so extra characters, even spaces around the
    // text, make it unreadable. "12." is accepted, "12" is not.
    static const QRegularExpression NUME(R"(\A-?\d{1,3}\.\d*\z)");
    static const QRegularExpression DMS(R"(\A(\d{1,3})\s(\d{1,2})\s(\d{1,2}(?:\.\d*)?)\s?([NSEW])\z)");
    if (text.contains(NUME))
        return textToNumber(text);
    const QRegularExpressionMatch match = DMS.match(text);
    if (!match.hasMatch())
        return notANumber;
    const auto field = [&](int group) { return textToNumber(match.capturedView(group)); };
    // "37 50 51.9 S" gives 37 + 50 / 60 + 51.9 / 3600 = 37.84775, and the letter then makes it
    // negative.
    const double degrees = field(1) + field(2) / 60 + field(3) / 3600;
    return text.endsWith('S') || text.endsWith('W') ? -degrees : degrees;
}

} // namespace pelorin
