#include "platform/DataFolder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

namespace pelorin {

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
    default:
        return {};
    }
}

} // namespace pelorin
