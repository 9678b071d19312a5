#pragma once

#include <QList>
#include <QString>

#include <array>

namespace pelorin {

/// A kind of activity that a vessel must show.
enum class SmartFilter { Any, Bunkering, ShipToShip, Tugging, HighWinds, Drifting, AisOff };

/// What a vessel must be like to be shown. A fresh record lets every vessel pass: its empty texts stand
/// for "any", and its ranges are the bounds of the sliders.
struct AdvancedFilter {
    static constexpr std::array<QStringView, 12> positionsList{
        u"up to 5 minutes ago", u"up to 10 minutes ago", u"up to 30 minutes ago", u"up to an hour ago",
        u"up to 12 hours ago",  u"up to a day ago",      u"up to 2 days ago",     u"up to 7 days ago",
        u"up to a month ago",   u"up to 3 months ago",   u"up to 6 months ago",   u"up to a year ago",
    };
    static constexpr int lastPositionMin = 1;
    static constexpr int lastPositionMax = positionsList.size();

    /// The words for a value of `lastPosition`.
    static QString positionText(int age) { return positionsList.at(age - lastPositionMin).toString(); }

    QString country;
    QString countryCode;
    QString status;
    QString statusCode;
    QString departureID;
    QString departureName;
    QString destinationID;
    QString destinationName;

    int grossTonnageMin = 0;
    int grossTonnageMax = 400'000;
    /// Tonnes.
    int deadweightMin = 0;
    int deadweightMax = 600'000;
    int TEUMin = 0;
    int TEUMax = 20'000;
    /// Cubic metres.
    int liquidGasMin = 0;
    int liquidGasMax = 300'000;
    int yearOfBuildMin = 1950;
    int yearOfBuildMax = 2018;
    /// Metres.
    int overallLengthMin = 0;
    int overallLengthMax = 500;
    /// Knots.
    int speedMin = 0;
    int speedMax = 100;
    /// The greatest age of the last position, as a place in positionsList.
    int lastPosition = 6;

    bool conditionUnknown = true;
    bool conditionInBallast = true;
    bool conditionPartiallyLaden = true;
    bool conditionLaden = true;
    SmartFilter smartFilters = SmartFilter::Any;
    /// The codes of the sub-types that are switched off, in no order.
    QList<int> shipSubTypesList;

    bool operator==(const AdvancedFilter &) const = default;
};

inline const AdvancedFilter AFdefault;

/// One of the filter's ranges, and how a slider offers it.
struct FilterRange {
    int AdvancedFilter::*min;
    int AdvancedFilter::*max;
    int sliderstep = 1;
    QStringView addtext;
    bool fixcomma = false;

    bool isNarrowedIn(const AdvancedFilter &filter) const
    {
        return filter.*min != AFdefault.*min || filter.*max != AFdefault.*max;
    }
};

/// Something that the user picks from a list: the name that is shown, and its code.
struct FilterChoice {
    QString AdvancedFilter::*name;
    QString AdvancedFilter::*code;

    void set(AdvancedFilter &filter, const QString &newName, const QString &newCode) const
    {
        filter.*name = newName;
        filter.*code = newCode;
    }
    void remove(AdvancedFilter &filter) const { set(filter, {}, {}); }
};

namespace filterChoice {

inline constexpr FilterChoice flag{&AdvancedFilter::country, &AdvancedFilter::countryCode};
inline constexpr FilterChoice status{&AdvancedFilter::status, &AdvancedFilter::statusCode};
inline constexpr FilterChoice departure{&AdvancedFilter::departureName, &AdvancedFilter::departureID};
inline constexpr FilterChoice destination{&AdvancedFilter::destinationName, &AdvancedFilter::destinationID};

} // namespace filterChoice

namespace filterRange {

using AF = AdvancedFilter;
inline constexpr FilterRange grossTonnage{&AF::grossTonnageMin, &AF::grossTonnageMax, 1000, u"", true};
inline constexpr FilterRange deadweight{&AF::deadweightMin, &AF::deadweightMax, 1000, u" t", true};
inline constexpr FilterRange TEU{&AF::TEUMin, &AF::TEUMax, 100, u"", true};
inline constexpr FilterRange liquidGas{&AF::liquidGasMin, &AF::liquidGasMax, 1000, u" m3", true};
inline constexpr FilterRange yearOfBuild{&AF::yearOfBuildMin, &AF::yearOfBuildMax};
inline constexpr FilterRange overallLength{&AF::overallLengthMin, &AF::overallLengthMax, 1, u" m"};
inline constexpr FilterRange speed{&AF::speedMin, &AF::speedMax, 1, u" knots"};

} // namespace filterRange

} // namespace pelorin
