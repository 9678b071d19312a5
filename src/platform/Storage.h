#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <memory>

namespace pelorin {

class Database;

/// What the app keeps between launches, in one owner-only SQLite file of the data folder.
///
/// It holds *options*, values by key, and *journals*: each a small head, which is read at launch, and any
/// number of entries, which are only appended and are read on demand. Changes wait in memory until
/// commit() writes them in one transaction; those of a failed commit go with the next.
///
/// A value that cannot be read costs that value alone: an option is then missing, a head empty and an
/// entry left out. Only a file that SQLite cannot open or read, or another program's, is moved aside, and
/// what it still yields goes to its successor. A file that load() could not reach keeps its options for the
/// whole run, since the app then runs on defaults; new journals are still added to it.
class Storage
{
public:
    /// What a commit outlasts. Only Durability::PowerLoss waits for the disk.
    enum class Durability { PowerLoss, Kill };

    struct Journal {
        QString id;
        QJsonObject head;
        /// The head could not be read, or the entries have none: `head` is empty until setHead().
        bool isHeadLost = false;
        /// The entries have no head at all.
        bool isHeadless = false;
        /// An earlier head had this one's id, and keeps the entries: this one has none, and an id of its own.
        bool isCopy = false;
    };

    explicit Storage(const QString &dataDir, Durability durability = Durability::PowerLoss);
    ~Storage();
    Q_DISABLE_COPY_MOVE(Storage)

    QString filePath() const { return path_; }

    /// Reads the options and the heads. It creates nothing.
    void load();
    /// False when the changes could not be written, and still wait.
    bool commit();
    /// Removes all options and journals, at once.
    void clear();

    /// Undefined when there is none.
    QJsonValue option(const QString &key) const { return options_.value(key); }
    void setOption(const QString &key, const QJsonValue &value);

    /// Oldest first.
    const QList<Journal> &journals() const { return journals_; }
    /// Returns the new journal's id.
    QString addJournal(const QJsonObject &head);
    void setHead(const QString &id, const QJsonObject &head);
    void append(const QString &id, const QJsonObject &entry);
    void removeJournal(const QString &id);
    /// Oldest first, committed or not, without those that cannot be read. No value when the file cannot be
    /// reached.
    std::optional<QList<QJsonObject>> entries(const QString &id);

private:
    struct Changes {
        QSet<QString> options;
        QSet<QString> heads;
        QHash<QString, QList<QJsonObject>> entries;
        QSet<QString> removed;
        /// The position of each head that is given a new id.
        QHash<QString, qint64> rekeyed;

        bool isEmpty() const;
    };

    static QString newId();
    static void checkIsOurs(Database &database);
    void checkJournalIsOurs() const;
    Database &database();
    void readOptions(QJsonObject &options);
    void readHeads(QList<Journal> &journals, QHash<QString, qint64> &rekeyed);
    void findHeadless(QList<Journal> &journals);
    bool rebuildJournalIndex();
    void createFile();
    void readEntries(const QString &id, QList<QJsonObject> &entries);
    bool tryWrite();
    void writeChanges();
    void salvage();
    bool moveAside();

    QString path_;
    Durability durability_;
    std::unique_ptr<Database> database_;
    /// The file's options were read, or the file is of this run's making.
    bool knowsOptions_ = false;
    QJsonObject options_;
    QList<Journal> journals_;
    Changes changes_;
};

} // namespace pelorin
