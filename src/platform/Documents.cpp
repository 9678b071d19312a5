#include "platform/Documents.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBoundaryFinder>

namespace pelorin {
namespace {

/// In bytes. File systems take 255, and the file that is written first has a longer name.
constexpr qsizetype longestName = 240;
constexpr qsizetype longestEnding = 8;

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

} // namespace

Documents::Documents(QString folder)
    : folder_(std::move(folder))
{}

std::optional<QString> Documents::write(const QString &name, const QByteArray &content) const
{
    if (folder_.isEmpty() || !QDir().mkpath(folder_))
        return std::nullopt;
    const QString fileName = shortened(withoutForbidden(name));
    QSaveFile file(QDir(folder_).filePath(fileName));
    // commit() overlooks a failure to write out its own buffer, and would put a cut file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
        || !file.commit())
        return std::nullopt;
    return fileName;
}

} // namespace pelorin
