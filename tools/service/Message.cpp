#include "service/Message.h"

#include <QJsonDocument>
#include <QUrl>

namespace pelorin::standin {
namespace {

Answer answerWith(const QJsonDocument &document)
{
    return {.body = document.toJson(QJsonDocument::Compact), .contentType = "application/json"};
}

} // namespace

Fields Fields::decode(const QByteArray &encoded)
{
    Fields fields;
    for (QByteArray pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        pair.replace('+', ' ');
        const qsizetype nameLength = (pair + '=').indexOf('=');
        fields.names.append(QUrl::fromPercentEncoding(pair.left(nameLength)));
        fields.values.append(QUrl::fromPercentEncoding(pair.mid(nameLength + 1)));
    }
    return fields;
}

QString Request::cookie(const QString &name) const
{
    for (const QString &pair : header("Cookie").split("; ")) {
        if (pair.section('=', 0, 0) == name)
            return pair.section('=', 1);
    }
    return {};
}

Answer Answer::json(const QJsonObject &object)
{
    return answerWith(QJsonDocument(object));
}

Answer Answer::jsonList(const QJsonArray &array)
{
    return answerWith(QJsonDocument(array));
}

} // namespace pelorin::standin
