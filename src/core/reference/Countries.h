#pragma once

/// The list of countries, and the search of the country pickers.

#include <QList>
#include <QString>

#include <span>

namespace pelorin {

struct Country {
    /// Two upper-case letters, which also name the country's flag picture.
    QStringView code;
    QStringView name;
};

/// Every country, in the order of the codes.
std::span<const Country> myCountryList();

/// Whether "usa" finds the United States.
enum class UsaAlias { Ignored, Accepted };

/// The countries whose name begins with \a text or whose code it is, in any case. None for an empty text.
QList<Country> searchCountries(const QString &text, UsaAlias alias);

/// Whether the artwork holds a flag for \a code: every code of the list but those that no country of the
/// standard list stands for.
bool hasFlag(QStringView code);

/// Empty when \a code, compared exactly, is not in the list.
QString getCountryNameFromCode(const QString &code);

} // namespace pelorin
