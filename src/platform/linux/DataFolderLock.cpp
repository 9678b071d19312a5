/*
 * Locks a folder by holding flock() on its open descriptor from construction to destruction.
 */
#include "platform/linux/DataFolderLock.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace pelorin {
namespace {

int openFolder(const QString &folder)
{
    // Permissions are set only on a folder made here; an existing one keeps its own.
    if (!QFile::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

DataFolderLock::DataFolderLock(const QString &folder)
    : descriptor_(openFolder(folder))
{
    // Only a lock held elsewhere stops the launch; other flock() errors are let pass.
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run after a throwing constructor, so the descriptor is closed
        // here.
        close(descriptor_);
        throw std::runtime_error("already running on the data folder " + folder.toStdString());
    }
}

DataFolderLock::~DataFolderLock()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace pelorin
