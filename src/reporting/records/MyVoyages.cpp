#include "reporting/records/MyVoyages.h"

#include "core/OptionStore.h"
#include "platform/Storage.h"

namespace pelorin {

template <>
struct Stored<VoyagePoint> : StoredRecord<VoyagePoint> {
    static void fields(auto &record, auto field)
    {
        field("lat", record.lat);
        field("lon", record.lon);
        field("accuracy", record.accuracy);
        field("rotation", record.rotation);
        field("time", record.time);
        field("timeUTC", record.timeUTC);
        field("speedmps", record.speedmps);
        field("speed", record.speed);
        field("elevation", record.elevation);
        field("distance", record.distance);
        field("duration", record.duration);
    }
};

template <>
struct Stored<VoyageRecord> : StoredRecord<VoyageRecord> {
    static void fields(auto &record, auto field)
    {
        field("vname", record.vname);
        field("sname", record.sname);
        field("shipid", record.shipid);
        field("mmsi", record.mmsi);
        field("distance", record.distance);
        field("duration", record.duration);
        field("sumspeed", record.sumspeed);
        field("maxspeed", record.maxspeed);
        field("pointCount", record.pointCount);
        field("lastPoint", record.lastPoint);
    }
};

MyVoyages::MyVoyages(OptionStore &store, Storage &storage)
    : storage_(storage)
{
    store.onLoad("myVoyageSelected", [this](const QJsonValue &selected) {
        readVoyages();
        select(fromStored<int>(selected).value_or(0));
    });
    store.writeOnly("myVoyageSelected", myVoyageSelected_);
}

const VoyageRecord *MyVoyages::voyage(int number) const
{
    return number >= 1 && number <= myVoyagesList_.size() ? &myVoyagesList_.at(number - 1) : nullptr;
}

void MyVoyages::select(int number)
{
    myVoyageSelected_ = voyage(number) ? number : 0;
}

void MyVoyages::add(const VoyageRecord &voyage)
{
    journals_.append(storage_.addJournal(toStored(voyage).toObject()));
    myVoyagesList_.append(voyage);
    select(int(myVoyagesList_.size()));
}

void MyVoyages::appendPoint(VoyagePoint point, double maxspeed)
{
    if (!std::isfinite(point.distance))
        point.distance = 0;
    editSelected([&](VoyageRecord &voyage, const QString &journal) {
        storage_.append(journal, toStored(point).toObject());
        voyage.distance += point.distance;
        voyage.duration += point.duration;
        voyage.sumspeed += point.speed;
        voyage.maxspeed = maxspeed;
        voyage.lastPoint = point;
        ++voyage.pointCount;
    });
}

void MyVoyages::renameSelected(const QString &name)
{
    editSelected([&](VoyageRecord &voyage, const QString &) { voyage.vname = name; });
}

void MyVoyages::deleteSelected()
{
    if (!selectedVoyage())
        return;
    storage_.removeJournal(journals_.takeAt(myVoyageSelected_ - 1));
    myVoyagesList_.removeAt(myVoyageSelected_ - 1);
    select(0);
}

std::optional<QList<VoyagePoint>> MyVoyages::positions(int number) const
{
    const auto entries = voyage(number) ? storage_.entries(journals_.at(number - 1)) : std::nullopt;
    if (!entries)
        return {};
    QList<VoyagePoint> points;
    points.reserve(entries->size());
    for (const QJsonObject &entry : *entries) {
        points.append(fromStored<VoyagePoint>(entry).value());
        points.last().speed = fromStored<double>(entry["speed"]).value_or(qQNaN());
    }
    return points;
}

void MyVoyages::readVoyages()
{
    myVoyagesList_.clear();
    journals_.clear();
    for (const auto &[id, head] : storage_.journals()) {
        myVoyagesList_.append(fromStored<VoyageRecord>(head).value());
        journals_.append(id);
    }
}

void MyVoyages::editSelected(const Edit &edit)
{
    if (!selectedVoyage())
        return;
    VoyageRecord &voyage = myVoyagesList_[myVoyageSelected_ - 1];
    const QString &journal = journals_.at(myVoyageSelected_ - 1);
    edit(voyage, journal);
    storage_.setHead(journal, toStored(voyage).toObject());
}

} // namespace pelorin
