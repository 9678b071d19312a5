#pragma once

/// How the diagnostics write a truth value or a number.

#include "format/Numbers.h"

namespace pelorin {

template <typename T>
requires std::is_arithmetic_v<T> QString word(T value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    else
        return numberToText(double(value));
}

} // namespace pelorin
