/*
 * Rounds, converts, writes and reads numbers with fixed results for awkward input. Conversions to
 * whole numbers go through toUInt32(), rounding goes through roundHalfUp(), and most of the texts
 * are built on these two and numberToText().
 */
#include "format/Numbers.h"

#include "platform/Clock.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <compare>
#include <numeric>

namespace pelorin {

double roundHalfUp(double value)
{
    // Adding a half first would round the sum itself: 0.49999999999999994 would give 1, and odd whole
    // numbers from 2^52 on the next even one. The fraction on its own is exact.
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

double roundToDecimal(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Works on the scaled binary value: 1.005 * 100 is just below 100.5, so two decimals give 1.
    return roundHalfUp(value * scale) / scale;
}

qint32 toInt32(double value)
{
    // Values from 2^31 on come out negative: 3000000000 gives -1294967296.
    return static_cast<qint32>(toUInt32(value));
}

quint32 toUInt32(double value)
{
    // Casting a double that does not fit is undefined, so fmod() first brings it within 2^32
    // either way. The step through qint64 keeps negative values defined: -1.5 becomes -1, then
    // 4294967295.
    return std::isfinite(value) ? static_cast<quint32>(static_cast<qint64>(std::fmod(value, 0x1p32))) : 0;
}

QString numberToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? QString("Infinity") : QString("-Infinity");
    // A negative zero is written without its sign.
    return QString::number(value == 0 ? 0.0 : value, 'f', QLocale::FloatingPointShortest);
}

double textToNumber(QStringView text)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : notANumber;
}

QString addzeros(double number)
{
    const int whole = toInt32(number);
    return whole > 9 ? QString::number(whole) : '0' + QString::number(whole);
}

QString doubleDigitFormat(double number)
{
    return QString::number(toUInt32(number)).rightJustified(2, '0');
}

QString addComma(quint32 number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

QString fixDecimal(double number)
{
    const double rounded = roundToDecimal(number, 1);
    // The shortest text of a whole number has no decimal point: 3.04 rounds to 3 and needs the
    // ".0" added.
    return rounded == std::trunc(rounded) ? numberToText(rounded) + ".0" : numberToText(rounded);
}

QString makeBigNumberPretty(double number)
{
    // 999999 itself still takes the next branch and gives "1000k". Negative numbers match neither
    // branch and are written in full.
    if (number > 999'999)
        return numberToText(roundHalfUp(number / 10'000) / 100) + 'M';
    if (number > 999)
        return numberToText(roundHalfUp(number / 10) / 100) + 'k';
    return numberToText(number);
}

double getAverage(std::span<const double> numbers)
{
    if (numbers.empty())
        return 0;
    // The start value must be 0.0: with an int 0 the sum would lose its fractions at each step.
    return std::accumulate(numbers.begin(), numbers.end(), 0.0) / static_cast<double>(numbers.size());
}

double getMedian(std::span<double> numbers)
{
    if (numbers.empty())
        return 0;
    // Unlike operator<, this order stays consistent when the list holds a NaN.
    std::ranges::sort(numbers, [](double a, double b) { return std::is_lt(std::weak_order(a, b)); });
    // An even count averages the two middle values, indices 1 and 2 of four; an odd count takes
    // the same one twice.
    return std::midpoint(numbers[(numbers.size() - 1) / 2], numbers[numbers.size() / 2]);
}

int randomNumber(Clock &clock, int minimum, int maximum)
{
    // Starting from 1.0 makes the span a double, so a wide range does not overflow int. Both ends
    // are reachable as long as random() stays in [0, 1): for 0 to 1, 0.7 gives 1.4 and so 1.
    return toInt32(std::floor(clock.random() * (1.0 + maximum - minimum)) + minimum);
}

} // namespace pelorin
