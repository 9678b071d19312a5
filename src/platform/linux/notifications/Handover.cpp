/*
 * Turns the hand-over into a JSON object with a token and a list of items, and back again. Missing
 * or mistyped fields are read as empty, false or zero instead of being reported.
 */
#include "platform/linux/notifications/Handover.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace pelorin {
namespace {

using std::chrono::milliseconds;

// Moments are stored as whole milliseconds of the steady clock, rounded down: 12345.9 ms is
// written as 12345, so an item read back is less than 1 ms early.
QJsonObject toJson(const Handover::Item &item)
{
    return {
        {"overdue", qint64(std::chrono::floor<milliseconds>(item.overdue.time_since_epoch()).count())},
        {"id", item.id},
        {"title", item.bubble.title},
        {"body", item.bubble.body},
        {"urgent", item.bubble.urgent},
        {"replaces", qint64(item.bubble.replaces)},
    };
}

Handover::Item itemFrom(const QJsonValue &json)
{
    const Bubble bubble{
        .title = json["title"].toString(),
        .body = json["body"].toString(),
        .urgent = json["urgent"].toBool(),
        .replaces = uint(json["replaces"].toInteger()),
    };
    return {Handover::Moment(milliseconds(json["overdue"].toInteger())), json["id"].toInt(), bubble};
}

} // namespace

Handover Handover::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto json = QJsonDocument::fromJson(file.readAll());
    Handover handover{.token = json["token"].toString()};
    for (const QJsonValue item : json["items"].toArray())
        handover.items.append(itemFrom(item));
    return handover;
}

bool Handover::write(const QString &fileName) const
{
    QJsonArray list;
    for (const Item &item : items)
        list.append(toJson(item));
    // The new content takes the file's place only on commit, so a reader finds either the whole
    // old list or the whole new one. If a step fails, the old file stays.
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly)
           && file.write(QJsonDocument(QJsonObject{{"token", token}, {"items", list}}).toJson()) > 0
           && file.flush() && file.commit();
}

} // namespace pelorin
