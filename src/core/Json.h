#pragma once

/// Reads the service's answers, whatever their shape.
///
/// Keep an answer as a QJsonValue: indexing one that is no object or list, or past its members, gives
/// Undefined, so `answer["settings"]["name"]` is safe and a wrong shape reads as a missing value.

#include <QJsonValue>

#include <optional>

namespace pelorin::json {

/// No value when \a text is not JSON, which an empty text is not. A lone `null`, `5` or `"a"` is.
std::optional<QJsonValue> parse(const QByteArray &text);

/// False for a missing value, null, false, 0 and the empty text; true for all else.
bool isSet(const QJsonValue &value);
/// True for true, 1 and "1".
bool isTrue(const QJsonValue &value);
/// For a member that comes as a text or as a number, such as an id. Empty for any other type. A half of
/// a surrogate pair, which JSON can carry as an escape, is dropped.
QString text(const QJsonValue &value);
/// For a member that comes as a number or as the text of one. Always finite.
std::optional<double> number(const QJsonValue &value);
/// As number(), without the fraction. No value beyond 32 bits.
std::optional<int> wholeNumber(const QJsonValue &value);

} // namespace pelorin::json
