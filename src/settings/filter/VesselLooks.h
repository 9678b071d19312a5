#pragma once

namespace pelorin {

/// How a map draws the vessels that the filter lets pass. Only the speed label is stored, by the cruise page,
/// which offers it too.
struct VesselLooks {
    /// From 1 to 4; 0 while none is chosen.
    int vesselStyle = 0;
    bool iswake = true;
    bool isiconsizeproportional = true;
    bool isAnonymized = false;
    bool ispredicted = false;
    /// The length of a projected course, in minutes.
    int projectiontime = 30;

    bool isshowshipnames = false;
    bool iscruisevesselspeed = false;
    bool isshowshipdestination = false;
    bool isshowshipelapsed = false;
    bool isshowshipcountry = false;
};

} // namespace pelorin
