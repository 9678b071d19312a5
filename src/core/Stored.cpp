#include "core/Stored.h"

#include "format/Texts.h"

namespace pelorin {

std::optional<bool> Stored<bool>::read(const QJsonValue &value)
{
    if (value != write(true) && value != write(false))
        return {};
    return value == write(true);
}

std::optional<double> Stored<double>::read(const QJsonValue &value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

std::optional<int> Stored<int>::read(const QJsonValue &value)
{
    const bool fits = value.isDouble() && std::abs(value.toDouble()) <= std::numeric_limits<int>::max();
    return fits ? std::optional(int(value.toDouble())) : std::nullopt;
}

std::optional<QString> Stored<QString>::read(const QJsonValue &value)
{
    // Earlier versions cut texts by halves of characters, which no service takes.
    return value.isString() ? std::optional(withoutLoneSurrogates(value.toString())) : std::nullopt;
}

std::optional<QDateTime> Stored<QDateTime>::read(const QJsonValue &value)
{
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time.toLocalTime()) : std::nullopt;
}

QJsonValue Stored<QDateTime>::write(const QDateTime &value)
{
    return value.isValid() ? value.toUTC().toString(Qt::ISODateWithMs) : QJsonValue();
}

std::optional<QJsonObject> Stored<QJsonObject>::read(const QJsonValue &value)
{
    return value.isObject() ? std::optional(value.toObject()) : std::nullopt;
}

} // namespace pelorin
