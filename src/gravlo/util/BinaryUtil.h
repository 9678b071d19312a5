#pragma once

#include <QString>

/// 32-bit integers as binary digits.
namespace gravlo::BinaryUtil {

/// Always 32 digits, \a value taken as unsigned.
inline QString convertToBinary(qint32 value)
{
    return QString::number(quint32(value), 2).rightJustified(32, u'0');
}

inline qint32 convertToDecimal(const QString &digits)
{
    return qint32(digits.toUInt(nullptr, 2));
}

} // namespace gravlo::BinaryUtil
