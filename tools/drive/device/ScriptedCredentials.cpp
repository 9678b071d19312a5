/*
 * Holds the entries in memory, loads them once at construction and rewrites the whole file after
 * each change.
 */
#include "drive/device/ScriptedCredentials.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace pelorin::drive {

ScriptedCredentials::ScriptedCredentials(QString file)
    : file_(std::move(file))
{
    // A missing or malformed file gives an empty object, so the store starts empty.
    if (QFile stored(file_); !file_.isEmpty() && stored.open(QFile::ReadOnly))
        entries_ = QJsonDocument::fromJson(stored.readAll()).object();
}

void ScriptedCredentials::read(const QString &name, const QObject *, Reply reply)
{
    // An unknown name gives no value, while a stored empty string is still a value.
    reply(entries_.contains(name) ? std::optional(entries_.value(name).toString()) : std::nullopt);
}

void ScriptedCredentials::write(const QString &name, const QString &secret)
{
    entries_.insert(name, secret);
    save();
}

void ScriptedCredentials::remove(const QString &name)
{
    entries_.remove(name);
    save();
}

void ScriptedCredentials::save() const
{
    QSaveFile stored(file_);
    if (file_.isEmpty() || !stored.open(QFile::WriteOnly))
        return;
    // Set before the entries are written, so the new file holds none of them under wider
    // permissions.
    stored.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    stored.write(QJsonDocument(entries_).toJson());
    // Replaces the old file in one step; if writing failed, the old one stays.
    stored.commit();
}

} // namespace pelorin::drive
