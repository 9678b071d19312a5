#pragma once

#include <QString>

#include <optional>

namespace pelorin {

/// The user's documents folder.
class Documents
{
public:
    explicit Documents(QString folder);

    const QString &folder() const { return folder_; }

    /// Writes a file directly in the folder, and gives the name that it got: what a file name cannot
    /// hold, and any mark that turns the direction of the text, is replaced by "_", and an over-long
    /// name is shortened before its ending, between whole characters. A file of that
    /// name is replaced whole, or, when writing fails, left as it was; then there is no name. A link of that
    /// name is replaced as well: nothing outside the folder is written.
    std::optional<QString> write(const QString &name, const QByteArray &content) const;

private:
    QString folder_;
};

} // namespace pelorin
