#pragma once

#include "gravlo/geo/Location.h"

#include <QList>

#include <optional>

namespace pelorin {

enum class SearchType { Ship, Port, Station, Light, Fleet };

/// One find of a search. What its type does not have stays empty.
struct SearchObject {
    SearchType searchtype = SearchType::Ship;
    QString searchid;
    QString searchname;
    QString searchmmsi;
    QString searchcountrycode;
    QString searchcountry;
    QString searchvesseltype;
    /// The class of the type's colour.
    QString searchvesseltypecode;
    QString searcharea;

    std::optional<double> searchspeed;
    std::optional<double> searchrotation;
    std::optional<double> searchcourse;
    std::optional<double> searchheading;
    /// Minutes since the last position.
    std::optional<double> searchelapsed;
    std::optional<bool> searchisinrange;
    /// The ships in a port; -1 when the search does not tell.
    std::optional<int> searchvesselsnumber;

    std::optional<gravlo::Location> shippos;
    bool hasPosition = true;
    /// Nautical miles and degrees from the reference position; both -1 when they are unknown.
    double distancefromme = 0;
    int anglefromme = 0;

    bool isautocomplete = false;
    bool searchfromhistory = false;
    int searchfleetstatus = 999;
    bool searchisactive = true;
    bool searchisinfleet = false;
    bool shouldLoadVesselData = false;
    bool isnote = false;
};

using SearchObjects = QList<SearchObject>;

} // namespace pelorin
