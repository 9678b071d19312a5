#include "platform/Documents.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelorin {
namespace {

/// In bytes. File systems take 255, and the file that is written first has a longer name.
constexpr qsizetype longestName = 240;
constexpr qsizetype longestEnding = 8;
/// Of a file's mode: who may read, write and run it.
constexpr mode_t permissionBits = 0777;

/// By the rules of the memory cards and shares that a documents folder may be on.
QString withoutForbidden(const QString &name)
{
    static const QRegularExpression forbidden(R"([\x00-\x1f\x7f/\\:*?"<>|])");
    // Marks that turn the direction of what follows would let a shown name lie about its ending.
    static const QRegularExpression direction(
        R"([\x{061c}\x{200e}\x{200f}\x{202a}-\x{202e}\x{2066}-\x{2069}])");
    // The round trip replaces halves of surrogate pairs, on which the expressions would not run.
    return QString::fromUtf8(name.toUtf8()).replace(forbidden, "_").replace(direction, "_");
}

QString shortened(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString ending = dot > 0 && name.size() - dot <= longestEnding ? name.mid(dot) : QString();
    const QString stem = name.chopped(ending.size());
    // Whole characters only: a letter keeps its marks, and an emoji sequence stays whole or goes.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    // Each unit takes a byte at least, so no more than this many can fit.
    characters.setPosition(std::min(stem.size(), longestName));
    qsizetype end = characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary();
    while (end > 0 && (QStringView(stem).left(end).toUtf8().size() + ending.toUtf8().size() > longestName))
        end = characters.toPreviousBoundary();
    return stem.left(std::max<qsizetype>(end, 0)) + ending;
}

bool writeAll(int descriptor, const QByteArray &content)
{
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t written =
            ::write(descriptor, content.constData() + done, size_t(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return ::fsync(descriptor) == 0;
}

/// A file of its own beside \a path, which no link can stand for; -1 when none can be made.
int createBeside(const QString &path, QByteArray &created)
{
    constexpr int attempts = 16;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
        created = QFile::encodeName(path + u'.' + suffix);
        const int descriptor =
            ::open(created.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

Documents::Documents(QString folder)
    : folder_(std::move(folder))
{}

std::optional<QString> Documents::write(const QString &name, const QByteArray &content) const
{
    if (folder_.isEmpty() || !QDir().mkpath(folder_))
        return std::nullopt;
    const QString fileName = shortened(withoutForbidden(name));
    if (fileName.isEmpty() || fileName == u"." || fileName == u"..")
        return std::nullopt;
    const QString path = QDir(folder_).filePath(fileName);
    // Written aside and renamed over the name: a link of that name is replaced, and what it points at,
    // which may lie outside the folder, is neither opened nor changed.
    QByteArray written;
    const int descriptor = createBeside(path, written);
    if (descriptor < 0)
        return std::nullopt;
    // A file that is replaced keeps its mode: the user may have kept it from others. A new one, or one
    // in place of a link, takes the usual mode.
    struct stat replaced = {};
    const bool keepsMode =
        ::lstat(QFile::encodeName(path).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    const bool isWhole = (!keepsMode || ::fchmod(descriptor, replaced.st_mode & permissionBits) == 0)
                         && writeAll(descriptor, content);
    if (::close(descriptor) != 0 || !isWhole
        || std::rename(written.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(written.constData());
        return std::nullopt;
    }
    return fileName;
}

} // namespace pelorin
