#pragma once

/// The kinds of the vessel's and the voyage's fields that the reports send. A value from outside (the
/// store, the service) that is not of its kind counts as missing, so that every report made from the
/// records is one that the service takes.

#include <QString>

namespace pelorin {

/// The longest that the vessel form and the voyage form offer, in metres.
inline constexpr double mostLength = 400;
inline constexpr double mostWidth = 100;
inline constexpr double mostDraught = 12;

/// For numbers and codes: \a text when it holds ASCII digits only, else the empty text.
QString digitsOnly(const QString &text);
/// \a number when it lies between 0 and \a most, else 0 (not set).
double measureUpTo(double number, double most);
/// Whether \a text has the form of a stored ETA: "YYYY/MM/DD hh:mm:ss", of ASCII digits. The digits
/// are not checked against the calendar, since the ETA editor keeps a dialled 31 April as it is.
bool isEtaText(QStringView text);

} // namespace pelorin
