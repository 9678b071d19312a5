#include "platform/DataFolder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

namespace pelorin {
namespace {

/// Whether a part of \a path is a link to something that does not exist: a folder is made with mkdir,
/// which makes nothing where a link stands, so none could ever be made there.
bool leadsThroughDanglingLink(const QByteArray &path)
{
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? path : path.left(end);
        struct stat status = {};
        if (lstat(part.constData(), &status) != 0)
            return false;
        if (S_ISLNK(status.st_mode) && stat(part.constData(), &status) != 0 && errno == ENOENT)
            return true;
        if (end < 0)
            return false;
    }
}

} // namespace

QString faultOfDataFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // The system looks no further than a missing folder, so a name is measured before it is looked up.
    const QByteArrayList names = path.split('/');
    if (path.size() >= PATH_MAX
        || std::ranges::any_of(names, [](const QByteArray &name) { return name.size() > NAME_MAX; }))
        return QStringLiteral("is longer than the system allows");
    struct stat status = {};
    if (stat(path.constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? QString() : QStringLiteral("is not a folder");
    switch (errno) {
    case ENOTDIR:
        return QStringLiteral("lies within something that is not a folder");
    case ENAMETOOLONG:
        return QStringLiteral("is longer than the system allows");
    case ELOOP:
        return QStringLiteral("leads through a loop of links");
    case ENOENT:
        return leadsThroughDanglingLink(path) ? QStringLiteral("leads through a link to nothing") : QString();
    default:
        return {};
    }
}

} // namespace pelorin
