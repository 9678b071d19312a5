#pragma once

#include "gravlo/geo/Location.h"

#include <array>

class QQuickItem;

namespace gravlo {

/// News of what the pointer did to a marker. The marker layer passes it up to the map.
struct MarkerEvent {
    enum class Type { MARKER_ROLL_OVER, MARKER_ROLL_OUT, MARKER_CLICK };
    using enum Type;

    Type type;
    QQuickItem *marker = nullptr;
    Location location;

    QString typeText() const
    {
        constexpr std::array texts{"markerRollOver", "markerRollOut", "markerClick"};
        return QString::fromLatin1(texts.at(std::size_t(type)));
    }
};

} // namespace gravlo
