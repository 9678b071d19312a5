#pragma once

/// What the stand-in receives and what it sends.

#include "service/Route.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

namespace pelorin::standin {

/// The decoded pairs of a query or a form, in their order on the wire.
struct Fields {
    /// Reads "a=1&b=2" as a web server does: a bare "+" is a blank.
    static Fields decode(const QByteArray &encoded);

    /// Empty when the name is missing.
    QString operator[](const QString &name) const { return values.value(names.indexOf(name)); }
    bool contains(const QString &name) const { return names.contains(name); }

    QStringList names;
    QStringList values;
};

struct Request {
    QString header(const QString &name) const { return headers.value(name.toLower()); }
    QString cookie(const QString &name) const;

    Route route = Route::Unknown;
    QString method;
    /// As it was sent, still encoded.
    QString path;
    /// The decoded variable parts of the path: a tile's zoom, column and row, a user name.
    QStringList arguments;
    Fields query;
    /// By lower-case name.
    QMap<QString, QString> headers;
    QByteArray body;
    Fields form;
    /// The object of a JSON body, which always travels alone in an array.
    QJsonObject json;
};

struct Answer {
    static Answer json(const QJsonObject &object);
    static Answer jsonList(const QJsonArray &array);

    QByteArray body;
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QMap<QByteArray, QByteArray> headers;
};

} // namespace pelorin::standin
