#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <optional>

namespace pelorin {

/// How a type is held in the option store. read() gives no value for anything of another kind, which then
/// counts as missing. Specialise it to keep a record of your own.
template <typename T>
struct Stored;

template <typename T>
std::optional<T> fromStored(const QJsonValue &value)
{
    return Stored<T>::read(value);
}

template <typename T>
QJsonValue toStored(const T &value)
{
    return Stored<T>::write(value);
}

template <>
struct Stored<bool> {
    static std::optional<bool> read(const QJsonValue &value);
    static QJsonValue write(bool value) { return value ? "true" : "false"; }
};

/// A number that is not finite is stored as missing.
template <>
struct Stored<double> {
    static std::optional<double> read(const QJsonValue &value);
    static QJsonValue write(double value) { return std::isfinite(value) ? value : QJsonValue(); }
};

/// A fraction is dropped.
template <>
struct Stored<int> {
    static std::optional<int> read(const QJsonValue &value);
    static QJsonValue write(int value) { return value; }
};

template <>
struct Stored<QString> {
    static std::optional<QString> read(const QJsonValue &value);
    static QJsonValue write(const QString &value) { return value; }
};

/// It comes back as the same instant, in local time.
template <>
struct Stored<QDateTime> {
    static std::optional<QDateTime> read(const QJsonValue &value);
    static QJsonValue write(const QDateTime &value);
};

template <>
struct Stored<QJsonObject> {
    static std::optional<QJsonObject> read(const QJsonValue &value);
    static QJsonValue write(const QJsonObject &value) { return value; }
};

template <typename T>
struct Stored<std::optional<T>> {
    static std::optional<std::optional<T>> read(const QJsonValue &value)
    {
        const std::optional<T> read = fromStored<T>(value);
        return read ? std::make_optional(read) : std::nullopt;
    }

    static QJsonValue write(const std::optional<T> &value) { return value ? toStored(*value) : QJsonValue(); }
};

/// An element of the wrong kind becomes an empty one, so that the others keep their indices.
template <typename T>
struct Stored<QList<T>> {
    static std::optional<QList<T>> read(const QJsonValue &value)
    {
        if (!value.isArray())
            return {};
        QList<T> list;
        for (const QJsonValue element : value.toArray())
            list.append(fromStored<T>(element).value_or(T{}));
        return list;
    }

    static QJsonValue write(const QList<T> &list)
    {
        QJsonArray array;
        for (const T &element : list)
            array.append(toStored(element));
        return array;
    }
};

/// The base of Stored<T> for a struct: the specialisation adds `static void fields(auto &record, auto
/// field)`, which calls `field("key", record.member)` for each member. A missing member keeps its initial
/// value.
template <typename T>
struct StoredRecord {
    static std::optional<T> read(const QJsonValue &value)
    {
        if (!value.isObject())
            return {};
        T record;
        Stored<T>::fields(record, [&]<typename Member>(const char *key, Member &member) {
            member = fromStored<Member>(value[QLatin1String(key)]).value_or(member);
        });
        return record;
    }

    static QJsonValue write(const T &record)
    {
        QJsonObject object;
        Stored<T>::fields(record, [&](const char *key, const auto &member) {
            object.insert(QLatin1String(key), toStored(member));
        });
        return object;
    }
};

} // namespace pelorin
