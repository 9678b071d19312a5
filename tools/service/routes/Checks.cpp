#include "service/routes/Checks.h"

#include <QRegularExpression>

namespace pelorin::standin {

void require(bool holds, const QString &otherwise)
{
    if (!holds)
        throw Malformed{otherwise};
}

bool matches(const QString &text, const char *pattern)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)),
                                   QRegularExpression::DotMatchesEverythingOption);
    return whole.match(text).hasMatch();
}

void requireFields(const Fields &fields, std::initializer_list<FieldRule> rules)
{
    QStringList surplus = fields.names;
    for (const FieldRule &rule : rules) {
        const QString name = QString::fromLatin1(rule.name);
        if (surplus.removeOne(name))
            require(matches(fields[name], rule.pattern), name + " is malformed");
        else
            require(rule.presence == FieldRule::Optional, name + " is missing");
    }
    require(surplus.isEmpty(), "unexpected " + surplus.join(", "));
}

} // namespace pelorin::standin
