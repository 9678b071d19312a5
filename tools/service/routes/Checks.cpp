/*
 * Checks requests against lists of rules and throws Malformed at the first breach. The other
 * checks end in require, which does the throwing, and compare texts through matches.
 * requireMembers takes the numbers out of a JSON object and passes the remaining texts on to
 * requireFields.
 */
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
    // Half of a surrogate pair is no character, in any field.
    if (!text.isValidUtf16())
        return false;
    // Anchoring makes the pattern cover the whole text, and the option lets ".*" accept line
    // breaks.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)),
                                   QRegularExpression::DotMatchesEverythingOption);
    return whole.match(text).hasMatch();
}

void requireFields(const Fields &fields, const QList<FieldRule> &rules)
{
    QStringList surplus = fields.names;
    for (const FieldRule &rule : rules) {
        const QString name = QString::fromLatin1(rule.name);
        // Takes away one occurrence, so a field sent twice leaves its second name in surplus and
        // is refused below.
        if (surplus.removeOne(name))
            require(matches(fields[name], rule.pattern), name + " is malformed");
        else
            require(rule.presence == FieldRule::Optional, name + " is missing");
    }
    require(surplus.isEmpty(), "unexpected " + surplus.join(", "));
}

void requireMembers(QJsonObject object, const QList<FieldRule> &texts, const QList<NumberRule> &numbers)
{
    require(!object.isEmpty(), "the body is not a JSON array of one object");
    for (const NumberRule &rule : numbers) {
        const QString name = QString::fromLatin1(rule.name);
        // A missing member or one that is not a number becomes NaN, which fails both comparisons
        // below. take also removes it from this copy of the object, so that what remains must be
        // texts.
        const double number = object.take(name).toDouble(qQNaN());
        require(number >= rule.least && number <= rule.most && (!rule.whole || number == std::trunc(number)),
                name + " is not a fitting number");
    }
    Fields others{object.keys()};
    for (const QString &name : std::as_const(others.names)) {
        require(object[name].isString(), name + " is not a text");
        // Values are appended in the order of names, which pairs them up.
        others.values.append(object[name].toString());
    }
    requireFields(others, texts);
}

void requireCommonHeaders(const Request &request, bool due)
{
    constexpr FieldRule headers[] = {
        {"X-Requested-With", "XMLHttpRequest"},
        {"Vessel-Image", R"(33[0-9a-f]{32}\d\d)"},
        {"Referer", "https?://.+"},
        {"app", "vesk"},
        {"version", R"(\d+(\.\d+)*)"},
        {"is-mobile", "1"},
        {"is-cb", "1"},
    };
    for (const FieldRule &header : headers) {
        const QString name = QString::fromLatin1(header.name);
        // With due false, a header that fits its pattern is the breach: "is-mobile: 1" is refused
        // on a bare route.
        require(matches(request.header(name), header.pattern) == due,
                due ? name + " is missing or malformed" : name + " does not belong here");
    }
}

} // namespace pelorin::standin
