#include "reporting/records/MyVessels.h"

#include "core/OptionStore.h"
#include "format/Dates.h"
#include "reporting/records/CodeTables.h"
#include "reporting/records/RecordKinds.h"

namespace pelorin {
namespace {

bool hasCode(const CodeTable &table, QStringView code)
{
    return std::ranges::any_of(table.rows, [code](const CodedName &row) { return row.code == code; });
}

bool hasName(const CodeTable &table, QStringView name)
{
    return std::ranges::any_of(table.rows, [name](const CodedName &row) { return row.name == name; });
}

} // namespace

// A stored field that is not of the kind that the report sends counts as missing and takes its initial
// value. The MMSI, IMO number and call sign are kept as typed, as the service takes any text for them.

template <>
struct Stored<VesselRecord> : StoredRecord<VesselRecord> {
    static std::optional<VesselRecord> read(const QJsonValue &value)
    {
        std::optional<VesselRecord> vessel = StoredRecord::read(value);
        if (!vessel)
            return {};
        vessel->stypecode = digitsOnly(vessel->stypecode);
        if (!hasCode(motorBoatSubtypes, vessel->subtypecode)
            && !hasCode(sailBoatSubtypes, vessel->subtypecode))
            vessel->subtypecode.clear();
        if (!hasName(roles, vessel->role))
            vessel->role.clear();
        vessel->slength = measureUpTo(vessel->slength, mostLength);
        vessel->swidth = measureUpTo(vessel->swidth, mostWidth);
        return vessel;
    }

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

/// An ETA that is not of its form is left empty, for MyVessels to fill.
template <>
struct Stored<VoyageDetails> : StoredRecord<VoyageDetails> {
    static std::optional<VoyageDetails> read(const QJsonValue &value)
    {
        std::optional<VoyageDetails> voyage = StoredRecord::read(value);
        if (!voyage)
            return {};
        // The draught may also be held as the text of its number.
        if (const double draught = value[u"draught"].toString().toDouble(); std::isnormal(draught))
            voyage->draught = draught;
        voyage->draught = measureUpTo(voyage->draught, mostDraught);
        for (QString *eta : {&voyage->eta, &voyage->etaUTC}) {
            if (!isEtaText(*eta))
                eta->clear();
        }
        if (!hasCode(navigationalStatuses, voyage->statuscode)) {
            const VoyageDetails initial;
            voyage->status = initial.status;
            voyage->statuscode = initial.statuscode;
        }
        return voyage;
    }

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
    const std::optional<VoyageDetails> voyage = fromStored<VoyageDetails>(stored);
    if (!voyage) {
        resetMyVoyage();
        return;
    }
    myVoyage = *voyage;
    // A missing ETA is the moment of the other text, or the present as in a new record when neither is
    // left. The text that is kept stays as it was.
    if (!myVoyage.eta.isEmpty() && !myVoyage.etaUTC.isEmpty())
        return;
    const QDateTime kept =
        myVoyage.eta.isEmpty() ? stringUTCToDate(myVoyage.etaUTC) : stringToDate(myVoyage.eta);
    myVoyage.setEta(kept.isValid() ? kept : clock_.now());
    if (kept.isValid()) {
        myVoyage.eta = voyage->eta.isEmpty() ? myVoyage.eta : voyage->eta;
        myVoyage.etaUTC = voyage->etaUTC.isEmpty() ? myVoyage.etaUTC : voyage->etaUTC;
    }
}

} // namespace pelorin
