#include "reporting/records/CodeTables.h"

namespace pelorin {
namespace {

constexpr CodedName boatTypeRows[] = {{u"36", u"Sailing Vessel"}, {u"37", u"Pleasure Craft (motor boat)"}};
constexpr CodedName motorBoatRows[] = {
    {u"1", u"Small craft"}, {u"2", u"Cruiser"}, {u"3", u"Sport/offshore"}, {u"4", u"Ribs"},
    {u"5", u"Open"},        {u"6", u"Yachts"},  {u"7", u"Multi-hull"},     {u"8", u"Other"},
};
constexpr CodedName sailBoatRows[] = {
    {u"1", u"Sloop"},       {u"2", u"Schooner"},   {u"3", u"Ketch"}, {u"4", u"Yawl"},
    {u"5", u"Motorsailer"}, {u"6", u"Multi-hull"}, {u"7", u"Other"},
};
constexpr CodedName roleRows[] = {{u"1", u"Captain/Owner"}, {u"2", u"Passenger"}};
constexpr CodedName statusRows[] = {
    {u"0", u"Underway"},
    {u"1", u"At Anchor"},
    {u"2", u"Not Under Command"},
    {u"3", u"Restricted Manoeuvrability"},
    {u"5", u"Moored"},
    {u"7", u"Engaged in Fishing"},
    {u"8", u"Underway by Sail"},
};

} // namespace

constexpr CodeTable boatTypes{u"vesselstype", u"Select Vessel's type", boatTypeRows};
constexpr CodeTable motorBoatSubtypes{u"motorboats", u"Select Motor Boat subtype", motorBoatRows};
constexpr CodeTable sailBoatSubtypes{u"sailboats", u"Select Sail Boat subtype", sailBoatRows};
constexpr CodeTable roles{u"role", u"Select your role on the ship", roleRows};
constexpr CodeTable navigationalStatuses{u"vesselstatus", u"Select Vessel's status", statusRows};

VesselType vesselTypeOf(QStringView code)
{
    for (const VesselType &type : {pleasureCraft, sailingVessel, otherVessel}) {
        if (type.code == code)
            return type;
    }
    return {};
}

} // namespace pelorin
