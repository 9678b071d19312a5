#pragma once

/// Cleaning, testing and reshaping texts, and reading loosely typed values.

#include <QJsonValue>
#include <QString>

namespace pelorin {

/// Any value as text; an object or a list as its compact JSON. Only a missing value and null give
/// \a fallback.
QString replaceNull(const QJsonValue &value, const QString &fallback = {});
/// A text, a number or a truth value as a number, which may be NaN. Anything else gives 0.
double replaceNullNumber(const QJsonValue &value);

/// \a fallback for anything but exactly "true" and "false".
bool toBoolean(const QString &text, bool fallback = true);
bool convertYesNoToBoolean(const QString &text);
bool convertMultiSingleToBoolean(const QString &text);

/// The longest start of \a text of at most \a most units that ends between two characters as a reader
/// sees them: never inside a surrogate pair, between a letter and its marks or inside an emoji sequence.
QString cutText(const QString &text, qsizetype most);
/// Drops the halves of surrogate pairs that stand alone. A regular expression matches nothing in a text
/// that holds one, so every text from outside goes through this before it is matched.
QString withoutLoneSurrogates(const QString &text);

/// Keeps only the characters that the service accepts in a vessel's name.
QString replaceInvalidCharacters(const QString &text);
/// Whether a lower-case address stands anywhere in \a text.
bool isValidEmail(const QString &text);
/// At least six characters, with a digit and an ASCII letter among them.
bool isValidPassword(const QString &text);
/// One "•" for each character of the text, as a masked field shows it.
QString showAsPassword(const QString &text);

/// Capitalises each word but the Roman numerals: "QUEEN MARY II" gives "Queen Mary II".
QString titleCase(const QString &text);
/// Capitalises every word, by the rules of the user's locale.
QString titleCaseOLD(const QString &text);
/// Whether \a text is an upper-case Roman numeral from 1 to 99.
bool isLatinNumber(const QString &text);

/// An \a index past the end appends \a replacement.
QString setCharAt(const QString &text, QChar replacement, qsizetype index);
/// The whole name when it has no dot.
QString getExtension(const QString &fileName);
/// An empty \a text stays empty.
QString addDelimeter(const QString &text, const QString &delimiter);
/// The matches of the regular expression \a pattern; 0 when it is not one.
int patternOccurrences(const QString &pattern, const QString &text);

QString getShipStyleName(int style);
/// The index, 0 to 8, of the small icon for a vessel type.
int getIconMarkerPos(int typeCode);
/// An unreadable code counts as 0.
int getIconMarkerPos(const QString &typeCode);

} // namespace pelorin
