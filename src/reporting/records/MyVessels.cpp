#include "reporting/records/MyVessels.h"

#include "core/OptionStore.h"

namespace pelorin {

template <>
struct Stored<VesselRecord> : StoredRecord<VesselRecord> {
    static void fields(auto &record, auto field)
    {
        field("sname", record.sname);
        field("mmsi", record.mmsi);
        field("shipid", record.shipid);
        field("stype", record.stype);
        field("stypecode", record.stypecode);
        field("subtype", record.subtype);
        field("subtypecode", record.subtypecode);
        field("imo", record.imo);
        field("callsign", record.callsign);
        field("slength", record.slength);
        field("swidth", record.swidth);
        field("country", record.country);
        field("countrycode", record.countrycode);
        field("role", record.role);
        field("rolecode", record.rolecode);
    }
};

template <>
struct Stored<VoyageDetails> : StoredRecord<VoyageDetails> {
    static void fields(auto &record, auto field)
    {
        field("destination", record.destination);
        field("eta", record.eta);
        field("etaUTC", record.etaUTC);
        field("status", record.status);
        field("statuscode", record.statuscode);
        field("draught", record.draught);
    }
};

MyVessels::MyVessels(OptionStore &store, Clock &clock)
    : clock_(clock)
{
    store.keep("myVesselsList", myVesselsList);
    store.onLoad("myVesselSelected", [this](const QJsonValue &stored) {
        myVesselSelected = fromStored<int>(stored).value_or(0);
        if (!selectedVessel())
            myVesselSelected = 0;
    });
    store.writeOnly("myVesselSelected", myVesselSelected);
    store.onLoad("myVoyage", [this](const QJsonValue &stored) { loadVoyage(stored); });
    store.writeOnly("myVoyage", myVoyage);
}

const VesselRecord *MyVessels::selectedVessel() const
{
    const bool isListed = myVesselSelected >= 1 && myVesselSelected <= myVesselsList.size();
    return isListed ? &myVesselsList.at(myVesselSelected - 1) : nullptr;
}

void MyVessels::resetMyVoyage()
{
    myVoyage = {};
    myVoyage.setEta(clock_.now());
}

void MyVessels::loadVoyage(const QJsonValue &stored)
{
    if (const auto voyage = fromStored<VoyageDetails>(stored))
        myVoyage = *voyage;
    else
        resetMyVoyage();
    // The draught may also be held as the text of its number.
    if (const double draught = stored[u"draught"].toString().toDouble(); std::isnormal(draught))
        myVoyage.draught = draught;
}

} // namespace pelorin
