#pragma once

/// The states and provinces that a registration asks for.

#include <QStringList>

namespace pelorin {

/// Whether an address in the country of that name needs a state.
bool hasStates(const QString &country);

/// The states whose name begins with \a text, in any case; none for an empty text. A country without
/// states searches those of the United States.
QStringList searchStates(const QString &country, const QString &text);

} // namespace pelorin
