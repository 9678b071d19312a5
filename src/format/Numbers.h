#pragma once

/// How the whole app rounds, cuts, writes and reads numbers.

#include <QString>

#include <limits>
#include <span>

namespace pelorin {

class Clock;

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// Halves go toward positive infinity: 2.5 gives 3, and -2.5 gives -2.
double roundHalfUp(double value);
double roundToDecimal(double value, int decimals);

/// Drops the fraction, and is defined for every input: NaN and the infinities give 0, and what
/// does not fit wraps around. Use it in place of a cast for any number that comes from outside.
qint32 toInt32(double value);
quint32 toUInt32(double value);

/// The shortest decimal text that reads back to \a value, without an exponent: "1.5", "2", "NaN".
QString numberToText(double value);
/// Ignores surrounding blanks. An empty text gives 0, and one that is no finite number NaN.
double textToNumber(QStringView text);

/// "07" for 7.9. Meant for fields of a date, which are never negative.
QString addzeros(double number);
/// At least two digits of toUInt32().
QString doubleDigitFormat(double number);
/// "1,234,567".
QString addComma(quint32 number);
/// Always one decimal: "3.0".
QString fixDecimal(double number);
/// "1.23k", "1.5M".
QString makeBigNumberPretty(double number);

/// 0 for an empty list.
double getAverage(std::span<const double> numbers);
/// Sorts \a numbers. 0 for an empty list.
double getMedian(std::span<double> numbers);

/// A whole number from \a minimum to \a maximum, both included.
int randomNumber(Clock &clock, int minimum = 0, int maximum = 1);

} // namespace pelorin
