/*
 * Converts between comma-separated text and lists of numbers.
 */
#include "gravlo/util/NumberList.h"

#include "format/Numbers.h"

#include <QRegularExpression>

namespace gravlo {

QList<double> readNumbers(const QString &text, int count)
{
    // Anything after the number is ignored, so "12px" gives 12, and "1e" gives 1 because the
    // exponent must be complete to count.
    static const QRegularExpression leadingNumber(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))");
    const QStringList parts = text.split(u',');
    QList<double> numbers;
    for (int i = 0; i < count; ++i) {
        // Past the last part, value() gives an empty string, which does not match and so becomes
        // NaN.
        const QRegularExpressionMatch match = leadingNumber.match(parts.value(i));
        numbers.append(match.hasMatch() ? match.captured(1).toDouble() : qQNaN());
    }
    return numbers;
}

QString joinNumbers(const QList<double> &numbers, const QString &separator)
{
    QStringList texts;
    for (const double number : numbers)
        texts.append(pelorin::numberToText(number));
    return texts.join(separator);
}

} // namespace gravlo
