#pragma once

#include <QString>

namespace pelorin {

/// Keeps a second launch away from a data folder. The kernel holds the lock, so it ends with the process,
/// however that ends, and needs no room on the disk.
class DataFolderLock
{
public:
    /// Makes the folder, for its owner alone, if it is missing. Throws std::runtime_error when another
    /// process holds it. A folder that cannot be made or opened goes unlocked: the app runs without it.
    explicit DataFolderLock(const QString &folder);
    ~DataFolderLock();
    Q_DISABLE_COPY_MOVE(DataFolderLock)

private:
    int descriptor_;
};

} // namespace pelorin
