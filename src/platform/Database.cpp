#include "platform/Database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace pelorin {
namespace {

/// The app has one thread, which must not wait long for another program's lock.
constexpr int lockPatienceMs = 250;

[[noreturn]] void fail(const QSqlError &error)
{
    // The statements are fixed, so a generic error means that the tables are not ours, and a broken
    // constraint that an index disagrees with its table.
    enum { GenericError = 1, Corrupt = 11, Constraint = 19, NotADatabase = 26, PrimaryCode = 0xff };
    const int code = error.nativeErrorCode().toInt() & PrimaryCode;
    throw Database::Error{error.text(), code == GenericError || code == Corrupt || code == Constraint
                                            || code == NotADatabase};
}

} // namespace

Database::Database(const QString &path, Access access)
    : connection_(QSqlDatabase::addDatabase("QSQLITE", QString::number(quintptr(this))))
{
    connection_.setDatabaseName(path);
    connection_.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1%2")
                                      .arg(lockPatienceMs)
                                      .arg(access == Access::ReadOnly ? u";QSQLITE_OPEN_READONLY" : u""));
}

Database::~Database()
{
    const QString name = connection_.connectionName();
    connection_ = {};
    QSqlDatabase::removeDatabase(name);
}

void Database::run(const QString &statement, const QVariantList &values, const RowReader &eachRow)
{
    if (!connection_.isOpen() && !connection_.open())
        throw Error{connection_.lastError().text()};

    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    while (eachRow && query.isActive() && query.next())
        eachRow(query);
    if (query.lastError().isValid())
        fail(query.lastError());
}

} // namespace pelorin
