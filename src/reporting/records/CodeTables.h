#pragma once

/// The names that the user picks for a vessel and a voyage, with the codes that the service knows them by.

#include <QString>

#include <span>

namespace pelorin {

struct CodedName {
    QStringView code;
    QStringView name;
};

/// A list for the option-list picker.
struct CodeTable {
    QStringView pickerType;
    QStringView title;
    std::span<const CodedName> rows;
};

extern const CodeTable boatTypes;
extern const CodeTable motorBoatSubtypes;
extern const CodeTable sailBoatSubtypes;
extern const CodeTable roles;
extern const CodeTable navigationalStatuses;

struct VesselType {
    QStringView code;
    QStringView name;
    /// Null when the type has none.
    const CodeTable *subtypes = nullptr;
};

inline constexpr VesselType pleasureCraft{u"37", u"Pleasure Craft", &motorBoatSubtypes};
inline constexpr VesselType sailingVessel{u"36", u"Sailing Vessel", &sailBoatSubtypes};
inline constexpr VesselType otherVessel{u"99", u"Other"};

/// One of the three types; for any other code, a type with empty texts.
VesselType vesselTypeOf(QStringView code);

} // namespace pelorin
