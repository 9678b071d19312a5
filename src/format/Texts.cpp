/*
 * Turns loosely typed JSON values into texts and numbers, and checks, cuts and reshapes texts. The
 * functions keep no state but their compiled patterns and constant tables, so they can be called
 * in any order. Those that change words share one splitting helper, and two of those that match
 * patterns first drop lone surrogates, since one such unit would make the whole match fail.
 */
#include "format/Texts.h"

#include "format/Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <array>

namespace pelorin {

namespace {

// Splits at single spaces and keeps the empty words between adjacent ones, so joining restores the
// spacing: "A  B" passes through as "A", "" and "B". The callback must therefore accept an empty
// word.
QString mapWords(const QString &text, auto change)
{
    QStringList words = text.split(' ');
    for (QString &word : words)
        word = change(word);
    return words.join(' ');
}

} // namespace

QString replaceNull(const QJsonValue &value, const QString &fallback)
{
    if (value.isDouble())
        return numberToText(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QString("true") : QString("false");
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // The other types have to be handled before this, because toString() gives the fallback for
    // whatever is not a string. An empty string is a value and stays empty.
    return value.toString(fallback);
}

double replaceNullNumber(const QJsonValue &value)
{
    if (value.isString())
        return textToNumber(value.toString());
    return value.toDouble(value.toBool() ? 1 : 0);
}

bool toBoolean(const QString &text, bool fallback)
{
    return text == "true" || (fallback && text != "false");
}

bool convertYesNoToBoolean(const QString &text)
{
    return text == "yes" || text == "on";
}

bool convertMultiSingleToBoolean(const QString &text)
{
    return text == "multi";
}

QString cutText(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    if (most <= 0)
        return {};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(most);
    // Steps back when the cut would split a character. For "e" with a combining accent and a limit
    // of 1, position 1 is no boundary, so the end moves to 0 and the text becomes empty.
    const qsizetype end = graphemes.isAtBoundary() ? most : graphemes.toPreviousBoundary();
    return text.left(std::max<qsizetype>(end, 0));
}

QString withoutLoneSurrogates(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text[index];
        // A complete pair is copied as a whole and the index skips its second half. The length is
        // tested before the next unit is read, so a high half at the very end is dropped.
        if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            kept += unit;
            kept += text[++index];
        } else if (!unit.isSurrogate()) {
            kept += unit;
        }
    }
    return kept;
}

QString replaceInvalidCharacters(const QString &text)
{
    static const QRegularExpression invalid("[^a-zA-Z0-9 _!@?;:()*+=-]");
    return withoutLoneSurrogates(text).remove(invalid);
}

bool isValidEmail(const QString &text)
{
    static const QRegularExpression address(R"([a-z0-9._-]+@[a-z0-9.-]+\.[a-z]{2,4})");
    return text.contains(address);
}

bool isValidPassword(const QString &text)
{
    static const QRegularExpression digit("[0-9]");
    static const QRegularExpression letter("[a-zA-Z]");
    return text.size() >= 6 && text.contains(digit) && text.contains(letter);
}

QString showAsPassword(const QString &text)
{
    // One bullet for each character that the user typed, however many units it takes.
    qsizetype characters = 0;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    // The finder starts at 0 and returns -1 after the last boundary, so an empty text gets no
    // bullets.
    while (boundaries.toNextBoundary() > 0)
        ++characters;
    return QString(characters, u'•');
}

QString titleCase(const QString &text)
{
    return mapWords(text, [](const QString &word) {
        // The test sees the word before its case changes, so "II" is kept but "ii" becomes "Ii".
        return isLatinNumber(word) ? word : word.left(1).toUpper() + word.mid(1).toLower();
    });
}

QString titleCaseOLD(const QString &text)
{
    return mapWords(text, [locale = QLocale()](const QString &word) {
        return locale.toUpper(word.left(1)) + locale.toLower(word.mid(1));
    });
}

bool isLatinNumber(const QString &text)
{
    static const QRegularExpression numeral(R"(\A(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})\z)");
    // Each part of the pattern may be missing, so it would match an empty text too. Tens come
    // before ones: "XLII" is XL and II.
    return !text.isEmpty() && text.contains(numeral);
}

QString setCharAt(const QString &text, QChar replacement, qsizetype index)
{
    // left() and mid() accept an index past the end, so no gap is filled: "abc" with index 10 just
    // gets the replacement appended.
    return text.left(index) + replacement + text.mid(index + 1);
}

QString getExtension(const QString &fileName)
{
    return fileName.mid(fileName.lastIndexOf('.') + 1);
}

QString addDelimeter(const QString &text, const QString &delimiter)
{
    return text.isEmpty() ? text : text + delimiter;
}

int patternOccurrences(const QString &pattern, const QString &text)
{
    const QRegularExpression expression(pattern);
    if (!expression.isValid())
        return 0;
    int count = 0;
    // Matches do not overlap: "aa" occurs twice in "aaaa".
    for (auto matches = expression.globalMatch(withoutLoneSurrogates(text)); matches.hasNext();
         matches.next())
        ++count;
    return count;
}

QString getShipStyleName(int style)
{
    static const QStringList names{"Vessel",  "Navigation aid", "Fishing", "Tug",    "High speed",
                                   "Unknown", "Passenger",      "Cargo",   "Tanker", "Yacht"};
    return names.value(style, names.first());
}

int getIconMarkerPos(int typeCode)
{
    static constexpr std::array icons{4, 8, 7, 5, 2, 4, 0, 3, 1, 6};
    // Codes outside the table give icon 0, the same as code 6, whereas code 0 gives icon 4.
    return typeCode >= 0 && typeCode < std::ssize(icons) ? icons[typeCode] : 0;
}

int getIconMarkerPos(const QString &typeCode)
{
    return getIconMarkerPos(toInt32(textToNumber(typeCode)));
}

} // namespace pelorin
