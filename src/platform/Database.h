#pragma once

#include <QSqlDatabase>
#include <QVariantList>

#include <functional>

class QSqlQuery;

namespace pelorin {

/// One connection to an SQLite file. Every failure is thrown as Database::Error, and destroying the
/// connection rolls an open transaction back.
class Database
{
public:
    struct Error {
        QString text;
        /// The contents are at fault; otherwise the file is locked, full or out of reach.
        bool isDamage = false;
    };
    using RowReader = std::function<void(const QSqlQuery &)>;

    enum class Access { ReadWrite, ReadOnly };

    /// The file is opened by the first statement.
    explicit Database(const QString &path, Access access = Access::ReadWrite);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    void run(const QString &statement, const QVariantList &values = {}, const RowReader &eachRow = {});

private:
    QSqlDatabase connection_;
};

} // namespace pelorin
