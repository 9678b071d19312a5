#include "platform/Storage.h"

#include "platform/Database.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QUuid>

namespace pelorin {
namespace {

Q_LOGGING_CATEGORY(storageLog, "pelorin.storage", QtInfoMsg)

// SQLite's rollback journal is used, not its write-ahead log: the store is then one file at rest, can be
// read in a read-only folder, and is never changed by merely being opened and closed.
constexpr std::array schema{
    "CREATE TABLE IF NOT EXISTS options (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS journals (position INTEGER PRIMARY KEY, id TEXT UNIQUE, head TEXT)",
    "CREATE TABLE IF NOT EXISTS entries (journal TEXT, number INTEGER, entry TEXT,"
    " PRIMARY KEY (journal, number)) WITHOUT ROWID",
};
constexpr QStringView rollbackSuffix = u"-journal";
constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

/// A JSON document cannot be a bare value, so each is wrapped in an array.
QString encoded(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

/// No value for a text that is not JSON, or not written by encoded().
std::optional<QJsonValue> decoded(const QVariant &text)
{
    const QJsonArray wrapped = QJsonDocument::fromJson(text.toByteArray()).array();
    return wrapped.size() == 1 ? std::optional(wrapped.first()) : std::nullopt;
}

void report(const Database::Error &error)
{
    qCInfo(storageLog).noquote() << "The option store failed:" << error.text;
}

} // namespace

bool Storage::Changes::isEmpty() const
{
    return options.isEmpty() && heads.isEmpty() && entries.isEmpty() && removed.isEmpty();
}

Storage::Storage(const QString &dataDir, Durability durability)
    : path_(QDir(dataDir).absoluteFilePath("veskapp.sqlite"))
    , durability_(durability)
{}

Storage::~Storage() = default;

void Storage::load()
{
    options_ = {};
    journals_.clear();
    changes_ = {};
    knowsOptions_ = false;
    if (!QFile::exists(path_))
        return;
    // Each table is read on its own, so that damage to one leaves the others readable.
    bool isDamaged = false;
    const auto tryRead = [&](const auto &read) {
        try {
            read();
            return true;
        } catch (const Database::Error &error) {
            report(error);
            database_.reset();
            isDamaged = isDamaged || error.isDamage;
            return error.isDamage;
        }
    };
    QJsonObject options;
    QList<Journal> journals;
    if (!tryRead([&] { readOptions(options); }) || !tryRead([&] { readHeads(journals); })
        || !tryRead([&] { findHeadless(journals); }))
        return;
    options_ = options;
    journals_ = journals;
    knowsOptions_ = true;
    if (!isDamaged)
        rebuildJournalIndex();
    if (isDamaged)
        salvage();
}

/// A save finds a journal's head by the index of their ids, while a launch reads the heads themselves: where
/// the two disagree, a save would write one voyage's head over another's. The index is small, so it is
/// checked at each launch, and built anew from the heads when it does not match them. An index that cannot
/// be built anew is left to the save that needs it, which then moves the file aside.
void Storage::rebuildJournalIndex()
{
    try {
        QString verdict;
        database().run("PRAGMA integrity_check(journals)", {}, [&](const QSqlQuery &row) {
            if (verdict.isEmpty())
                verdict = row.value(0).toString();
        });
        if (verdict == u"ok")
            return;
        qCInfo(storageLog).noquote() << "The index of the journals is built anew:" << verdict;
        database().run("REINDEX journals");
    } catch (const Database::Error &error) {
        report(error);
        database_.reset();
    }
}

void Storage::readOptions(QJsonObject &options)
{
    database().run("SELECT key, value FROM options", {}, [&](const QSqlQuery &row) {
        const QString key = row.value(0).toString();
        if (const auto value = decoded(row.value(1)))
            options.insert(key, *value);
        else
            qCInfo(storageLog).noquote() << "The stored option" << key << "cannot be read and is left out";
    });
}

void Storage::readHeads(QList<Journal> &journals)
{
    database().run("SELECT id, head FROM journals ORDER BY position", {}, [&](const QSqlQuery &row) {
        const auto head = decoded(row.value(1));
        const bool isLost = !head || !head->isObject();
        if (isLost)
            qCInfo(storageLog).noquote()
                << "The head of journal" << row.value(0).toString() << "cannot be read";
        journals.append({row.value(0).toString(), isLost ? QJsonObject() : head->toObject(), isLost});
    });
}

/// Gives a journal to the entries whose head is missing. Their ids are found by one seek each, so that
/// this costs the same however many entries there are.
void Storage::findHeadless(QList<Journal> &journals)
{
    QVariant last;
    for (bool more = true; more;) {
        more = false;
        const QString query = last.isNull()
                                  ? QStringLiteral("SELECT min(journal) FROM entries")
                                  : QStringLiteral("SELECT min(journal) FROM entries WHERE journal > ?");
        database().run(query, last.isNull() ? QVariantList() : QVariantList{last}, [&](const QSqlQuery &row) {
            if (row.value(0).isNull())
                return;
            last = row.value(0);
            more = true;
            const QString id = last.toString();
            if (std::ranges::find(journals, id, &Journal::id) == journals.end()) {
                qCInfo(storageLog).noquote() << "The entries of journal" << id << "have no head";
                journals.append({.id = id, .isHeadLost = true, .isHeadless = true});
            }
        });
    }
}

bool Storage::commit()
{
    // A first attempt that finds the file damaged makes room for a second.
    return changes_.isEmpty() || tryWrite() || (!QFile::exists(path_) && tryWrite());
}

void Storage::clear()
{
    database_.reset();
    QFile::remove(path_);
    QFile::remove(path_ + rollbackSuffix.toString());
    load();
}

void Storage::setOption(const QString &key, const QJsonValue &value)
{
    if (options_.value(key) == value)
        return;
    options_.insert(key, value);
    changes_.options.insert(key);
}

QString Storage::addJournal(const QJsonObject &head)
{
    // Unique even among journals that could not be read at launch.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    journals_.append({id, head});
    changes_.heads.insert(id);
    return id;
}

void Storage::setHead(const QString &id, const QJsonObject &head)
{
    if (const auto journal = std::ranges::find(journals_, id, &Journal::id); journal != journals_.end()) {
        journal->head = head;
        journal->isHeadLost = false;
        journal->isHeadless = false;
        changes_.heads.insert(id);
    }
}

void Storage::append(const QString &id, const QJsonObject &entry)
{
    changes_.entries[id].append(entry);
}

void Storage::removeJournal(const QString &id)
{
    changes_.entries.remove(id);
    changes_.removed.insert(id);
    journals_.removeIf([id](const Journal &journal) { return journal.id == id; });
}

std::optional<QList<QJsonObject>> Storage::entries(const QString &id)
{
    QList<QJsonObject> entries;
    try {
        if (QFile::exists(path_))
            readEntries(id, entries);
    } catch (const Database::Error &error) {
        report(error);
        database_.reset();
        // Damage ends the reading, but leaves those before it readable.
        if (!error.isDamage)
            return {};
    }
    return entries + changes_.entries.value(id);
}

Database &Storage::database()
{
    if (!database_) {
        database_ = std::make_unique<Database>(path_);
        database_->run(
            QString("PRAGMA synchronous = %1").arg(durability_ == Durability::Kill ? u"OFF" : u"FULL"));
        database_->run("PRAGMA secure_delete = ON");
        database_->run("BEGIN");
        for (const char *statement : schema)
            database_->run(QString::fromLatin1(statement));
        database_->run("COMMIT");
    }
    return *database_;
}

/// SQLite would make the file readable by all. Its rollback journal inherits these permissions.
void Storage::createFile()
{
    database_.reset();
    const QDir folder = QFileInfo(path_).dir();
    if (!folder.exists() && folder.mkpath("."))
        QFile::setPermissions(folder.path(), ownerOnly | QFile::ExeOwner);
    QFile file(path_);
    if (!file.open(QFile::WriteOnly | QFile::NewOnly, ownerOnly))
        throw Database::Error{file.errorString()};

    knowsOptions_ = true;
    for (const QString &key : options_.keys())
        changes_.options.insert(key);
    for (const Journal &journal : std::as_const(journals_))
        changes_.heads.insert(journal.id);
}

/// Leaves out, and counts in the log, those that cannot be read.
void Storage::readEntries(const QString &id, QList<QJsonObject> &entries)
{
    int unreadable = 0;
    const auto log = qScopeGuard([&] {
        if (unreadable > 0)
            qCInfo(storageLog).noquote()
                << unreadable << "entries of journal" << id << "cannot be read and are left out";
    });
    database().run("SELECT entry FROM entries WHERE journal = ? ORDER BY number", {id},
                   [&](const QSqlQuery &row) {
                       if (const auto entry = decoded(row.value(0)); entry && entry->isObject())
                           entries.append(entry->toObject());
                       else
                           ++unreadable;
                   });
}

bool Storage::tryWrite()
{
    try {
        if (!QFile::exists(path_))
            createFile();
        database().run("BEGIN IMMEDIATE");
        writeChanges();
        database().run("COMMIT");
        changes_ = {};
        return true;
    } catch (const Database::Error &error) {
        report(error);
        database_.reset();
        if (error.isDamage)
            salvage();
        return false;
    }
}

void Storage::writeChanges()
{
    if (knowsOptions_) {
        for (const QString &key : std::as_const(changes_.options))
            database().run("REPLACE INTO options VALUES (?, ?)", {key, encoded(option(key))});
    }
    for (const QString &id : std::as_const(changes_.removed)) {
        database().run("DELETE FROM journals WHERE id = ?", {id});
        database().run("DELETE FROM entries WHERE journal = ?", {id});
    }
    // A head that could not be read stays as it is stored, until it is replaced.
    for (const auto &[id, head, isHeadLost, isHeadless] : std::as_const(journals_)) {
        if (changes_.heads.contains(id) && !isHeadLost) {
            database().run("INSERT INTO journals (id, head) VALUES (?, ?)"
                           " ON CONFLICT (id) DO UPDATE SET head = excluded.head",
                           {id, encoded(head)});
        }
        for (const QJsonObject &entry : changes_.entries.value(id)) {
            database().run("INSERT INTO entries VALUES"
                           " (?, 1 + ifnull((SELECT max(number) FROM entries WHERE journal = ?), 0), ?)",
                           {id, id, encoded(entry)});
        }
    }
}

/// Moves the damaged file aside, and queues all that it still yields for its successor.
void Storage::salvage()
{
    QHash<QString, QList<QJsonObject>> saved;
    for (const Journal &journal : std::as_const(journals_)) {
        try {
            readEntries(journal.id, saved[journal.id]);
        } catch (const Database::Error &) {
            database_.reset();
        }
        saved[journal.id] += changes_.entries.value(journal.id);
    }
    database_.reset();
    if (!moveAside())
        return;
    changes_.entries = saved;
    for (const QString &key : options_.keys())
        changes_.options.insert(key);
    for (const Journal &journal : std::as_const(journals_))
        changes_.heads.insert(journal.id);
}

bool Storage::moveAside()
{
    QString aside = path_ + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path_ + ".damaged-" + QString::number(number);
    if (!QDir().rename(path_, aside))
        return false;
    QDir().rename(path_ + rollbackSuffix.toString(), aside + rollbackSuffix.toString());
    qCInfo(storageLog).noquote() << "The damaged option store is kept as" << aside;
    return true;
}

} // namespace pelorin
