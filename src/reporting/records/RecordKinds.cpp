/*
 * Turns a value of the wrong kind into an empty text, 0 or false.
 */
#include "reporting/records/RecordKinds.h"

#include <algorithm>

namespace pelorin {
namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString digitsOnly(const QString &text)
{
    return std::ranges::all_of(text, isDigit) ? text : QString();
}

double measureUpTo(double number, double most)
{
    // Not a number fails both comparisons, so it becomes 0 too.
    return number >= 0 && number <= most ? number : 0;
}

bool isEtaText(QStringView text)
{
    constexpr QStringView form = u"0000/00/00 00:00:00";
    if (text.size() != form.size())
        return false;
    for (qsizetype at = 0; at < form.size(); ++at) {
        // A 0 in the form admits any digit; the other characters must match exactly.
        if (form[at] == u'0' ? !isDigit(text[at]) : text[at] != form[at])
            return false;
    }
    return true;
}

} // namespace pelorin
