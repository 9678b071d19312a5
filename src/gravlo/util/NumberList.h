#pragma once

#include <QList>
#include <QString>

namespace gravlo {

/// Reads the number at the start of each of the first \a count comma-separated parts of \a text.
/// A part that is missing or begins with no number gives NaN.
QList<double> readNumbers(const QString &text, int count);

/// Each number in the shortest decimal form that reads back to the same value.
QString joinNumbers(const QList<double> &numbers, const QString &separator = QStringLiteral(","));

} // namespace gravlo
