#include "core/Versions.h"

#include <QStringList>

#include <compare>

namespace pelorin {

int findLatestVersion(const QString &first, const QString &second)
{
    const QStringList left = first.split(u'.');
    const QStringList right = second.split(u'.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (const auto order = left.value(i).toInt() <=> right.value(i).toInt(); std::is_neq(order))
            return std::is_gt(order) ? 1 : 2;
    }
    return 0;
}

double versionStringToNumber(const QString &version)
{
    double number = 0;
    for (const QString &part : version.split(u'.'))
        number = number * 1000 + part.toInt();
    return number;
}

} // namespace pelorin
