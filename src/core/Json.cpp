#include "core/Json.h"

#include "format/Texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace pelorin::json {

std::optional<QJsonValue> parse(const QByteArray &text)
{
    static const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray bare = text.startsWith(byteOrderMark) ? text.mid(byteOrderMark.size()) : text;
    // Qt reads only objects and lists, so the value goes into a list of its own.
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + bare + ']').array();
    return wrapper.size() == 1 ? std::optional(wrapper.first()) : std::nullopt;
}

bool isSet(const QJsonValue &value)
{
    return value.isObject() || value.isArray() || value.toBool() || value.toDouble() != 0
           || !value.toString().isEmpty();
}

bool isTrue(const QJsonValue &value)
{
    return value.toBool() || number(value) == 1;
}

QString text(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest)
                            : withoutLoneSurrogates(value.toString());
}

std::optional<double> number(const QJsonValue &value)
{
    bool isNumber = value.isDouble();
    const double result = isNumber ? value.toDouble() : value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(result) ? std::optional(result) : std::nullopt;
}

std::optional<int> wholeNumber(const QJsonValue &value)
{
    const std::optional<double> real = number(value);
    if (!real || std::abs(*real) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*real);
}

} // namespace pelorin::json
