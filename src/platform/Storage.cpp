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
constexpr std::array<QStringView, 3> ourTables{u"options", u"journals", u"entries"};
/// SQLite reads a rollback journal or a write-ahead log that it finds beside the file as part of it.
constexpr QStringView logSuffix = u"-wal";
/// Of the copy that is looked at before a rollback journal beside the file is played back into it.
constexpr QStringView lookSuffix = u".look";
constexpr std::array<QStringView, 3> companionSuffixes{u"-journal", logSuffix, u"-shm"};
constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
/// Where keyOf() puts a byte that is no UTF-8: U+DC80 to U+DCFF, lone surrogates that no UTF-8 decodes to.
constexpr char16_t strayByteBase = 0xdc00;

/// The key or id of bytes as SQLite holds them: their text where they are UTF-8, with each other byte as a
/// lone surrogate. Qt would read each such byte as U+FFFD, which gives many byte strings one key and none of
/// them back; this gives each its own, and bytesOf() gives back exactly those bytes.
QString keyOf(const QByteArray &bytes)
{
    if (QString text = QString::fromUtf8(bytes); text.toUtf8() == bytes)
        return text;
    QString key;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = uchar(bytes[at]);
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xc0 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        const QByteArray sequence = bytes.mid(at, length);
        if (const QString text = QString::fromUtf8(sequence);
            length > 0 && sequence.size() == length && text.toUtf8() == sequence) {
            key += text;
            at += length;
        } else {
            key += QChar(char16_t(strayByteBase + lead));
            ++at;
        }
    }
    return key;
}

/// To be bound as `CAST(? AS TEXT)`: a bound blob never equals a stored text. Never null, which would bind
/// as NULL.
QByteArray bytesOf(const QString &key)
{
    QByteArray bytes("");
    for (qsizetype at = 0; at < key.size(); ++at) {
        const char16_t unit = key.at(at).unicode();
        const bool isPair =
            QChar::isHighSurrogate(unit) && at + 1 < key.size() && key.at(at + 1).isLowSurrogate();
        if (unit >= strayByteBase + 0x80 && unit <= strayByteBase + 0xff) {
            bytes += char(unit - strayByteBase);
        } else {
            bytes += QStringView(key).sliced(at, isPair ? 2 : 1).toUtf8();
            at += isPair;
        }
    }
    return bytes;
}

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
    return options.isEmpty() && heads.isEmpty() && entries.isEmpty() && removed.isEmpty()
           && rekeyed.isEmpty();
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
    QHash<QString, qint64> rekeyed;
    if (!tryRead([&] { readOptions(options); }) || !tryRead([&] { readHeads(journals, rekeyed); })
        || !tryRead([&] { findHeadless(journals); }))
        return;
    options_ = options;
    journals_ = journals;
    changes_.rekeyed = rekeyed;
    for (const QString &id : rekeyed.keys())
        changes_.heads.insert(id);
    knowsOptions_ = true;
    if (isDamaged || !rebuildJournalIndex())
        salvage();
}

/// A save finds a journal's head by the index of their ids, while a launch reads the heads themselves: where
/// the two disagree, a save would write one voyage's head over another's. The index is small, so it is
/// checked at each launch, and built anew from the heads when it does not match them. An index that cannot
/// be built anew, as where two heads have one id, is damage. False for damage.
bool Storage::rebuildJournalIndex()
{
    try {
        QString verdict;
        database().run("PRAGMA integrity_check(journals)", {}, [&](const QSqlQuery &row) {
            if (verdict.isEmpty())
                verdict = row.value(0).toString();
        });
        if (verdict == u"ok")
            return true;
        qCInfo(storageLog).noquote() << "The index of the journals is built anew:" << verdict;
        database().run("REINDEX journals");
        return true;
    } catch (const Database::Error &error) {
        report(error);
        database_.reset();
        return !error.isDamage;
    }
}

void Storage::readOptions(QJsonObject &options)
{
    database().run("SELECT CAST(key AS BLOB), value FROM options", {}, [&](const QSqlQuery &row) {
        const QString key = keyOf(row.value(0).toByteArray());
        if (const auto value = decoded(row.value(1)))
            options.insert(key, *value);
        else
            qCInfo(storageLog).noquote() << "The stored option" << key << "cannot be read and is left out";
    });
}

/// A head whose id an earlier head has, which a table without its index can hold, is given an id of its
/// own in \a rekeyed, by its position, so that a save writes neither over the other. The entries stay with
/// the earlier, so that each is read once.
void Storage::readHeads(QList<Journal> &journals, QHash<QString, qint64> &rekeyed)
{
    const QString query =
        QStringLiteral("SELECT CAST(id AS BLOB), head, position FROM journals ORDER BY position");
    database().run(query, {}, [&](const QSqlQuery &row) {
        QString id = keyOf(row.value(0).toByteArray());
        const auto head = decoded(row.value(1));
        const bool isLost = !head || !head->isObject();
        if (isLost)
            qCInfo(storageLog).noquote() << "The head of journal" << id << "cannot be read";
        const bool isCopy = std::ranges::find(journals, id, &Journal::id) != journals.end();
        if (isCopy) {
            const QString own = newId();
            qCInfo(storageLog).noquote() << "A second head of journal" << id << "becomes journal" << own;
            rekeyed.insert(own, row.value(2).toLongLong());
            id = own;
        }
        journals.append({id, isLost ? QJsonObject() : head->toObject(), isLost, false, isCopy});
    });
}

/// Gives a journal to the entries whose head is missing. Their ids are found by one seek each, so that
/// this costs the same however many entries there are. Each seek starts after the bytes of the last id
/// found, so the walk ends; ids that are not texts sort after all texts, and no journal can be found by
/// them.
void Storage::findHeadless(QList<Journal> &journals)
{
    std::optional<QByteArray> last;
    for (bool more = true; more;) {
        more = false;
        const QString query =
            QStringLiteral(
                "SELECT typeof(journal), CAST(journal AS BLOB) FROM entries %1 ORDER BY journal LIMIT 1")
                .arg(last ? u"WHERE journal > CAST(? AS TEXT)" : u"");
        database().run(query, last ? QVariantList{*last} : QVariantList(), [&](const QSqlQuery &row) {
            const QByteArray bytes = row.value(1).toByteArray();
            if (row.value(0).toString() != u"text" || (last && bytes <= *last)) {
                qCInfo(storageLog).noquote() << "Entries whose journal is no text are left out";
                return;
            }
            last = bytes;
            more = true;
            const QString id = keyOf(bytes);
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
    for (const QStringView suffix : companionSuffixes)
        QFile::remove(path_ + suffix.toString());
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
    const QString id = newId();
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

/// Unique even among journals that could not be read at launch.
QString Storage::newId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

/// A file that holds tables, none of them ours, is another program's, and nothing is written into it: not
/// even our tables. SQLite takes a write-ahead log beside the file as part of it, though we never make one,
/// and on closing would write it into the file; so a file with one is first looked at read-only.
void Storage::checkIsOurs(Database &database)
{
    bool hasOurs = false;
    bool hasOthers = false;
    database.run("SELECT name FROM sqlite_schema WHERE type = 'table'", {}, [&](const QSqlQuery &row) {
        const QString name = row.value(0).toString();
        (std::ranges::find(ourTables, QStringView(name)) != ourTables.end() ? hasOurs : hasOthers) = true;
    });
    if (hasOthers && !hasOurs)
        throw Database::Error{"The file holds another program's tables", true};
}

/// SQLite plays a rollback journal that it finds beside the file back into the file as it first reads it: of
/// another program's journal, it would write that program's pages over ours. So where a journal lies beside
/// the file, a copy of the two is looked at first, and a file that is not ours is left as it was found.
void Storage::checkJournalIsOurs() const
{
    const QString journal = path_ + companionSuffixes[0].toString();
    if (QFileInfo(journal).size() == 0)
        return;
    const QString copy = path_ + lookSuffix.toString();
    const auto removeCopy = [&] {
        QFile::remove(copy);
        for (const QStringView suffix : companionSuffixes)
            QFile::remove(copy + suffix.toString());
    };
    removeCopy();
    const auto removeAtEnd = qScopeGuard(removeCopy);
    // Without a copy to look at, the file is read as it is.
    if (!QFile::copy(path_, copy) || !QFile::copy(journal, copy + companionSuffixes[0].toString()))
        return;
    try {
        Database look(copy);
        checkIsOurs(look);
    } catch (const Database::Error &error) {
        // A journal that damages the file is not ours either. Of what else the copy cannot tell, such as a
        // full disk, the file itself will.
        if (error.isDamage)
            throw;
    }
}

Database &Storage::database()
{
    if (!database_) {
        if (QFile::exists(path_ + logSuffix.toString())) {
            Database look(path_, Database::Access::ReadOnly);
            checkIsOurs(look);
        }
        checkJournalIsOurs();
        database_ = std::make_unique<Database>(path_);
        checkIsOurs(*database_);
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
    changes_.rekeyed.clear();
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
    database().run("SELECT entry FROM entries WHERE journal = CAST(? AS TEXT) ORDER BY number", {bytesOf(id)},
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
            database().run("REPLACE INTO options VALUES (CAST(? AS TEXT), ?)",
                           {bytesOf(key), encoded(option(key))});
    }
    for (const auto &[id, position] : changes_.rekeyed.asKeyValueRange())
        database().run("UPDATE journals SET id = CAST(? AS TEXT) WHERE position = ?",
                       {bytesOf(id), position});
    for (const QString &id : std::as_const(changes_.removed)) {
        database().run("DELETE FROM journals WHERE id = CAST(? AS TEXT)", {bytesOf(id)});
        database().run("DELETE FROM entries WHERE journal = CAST(? AS TEXT)", {bytesOf(id)});
    }
    // A head that could not be read stays as it is stored, until it is replaced.
    for (const Journal &journal : std::as_const(journals_)) {
        const QByteArray id = bytesOf(journal.id);
        if (changes_.heads.contains(journal.id) && !journal.isHeadLost) {
            database().run("INSERT INTO journals (id, head) VALUES (CAST(? AS TEXT), ?)"
                           " ON CONFLICT (id) DO UPDATE SET head = excluded.head",
                           {id, encoded(journal.head)});
        }
        for (const QJsonObject &entry : changes_.entries.value(journal.id)) {
            database().run("INSERT INTO entries VALUES (CAST(? AS TEXT), 1 + ifnull((SELECT max(number)"
                           " FROM entries WHERE journal = CAST(? AS TEXT)), 0), ?)",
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
    changes_.rekeyed.clear();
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
    for (const QStringView suffix : companionSuffixes)
        QDir().rename(path_ + suffix.toString(), aside + suffix.toString());
    qCInfo(storageLog).noquote() << "The damaged option store is kept as" << aside;
    return true;
}

} // namespace pelorin
