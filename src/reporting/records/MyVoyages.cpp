#include "reporting/records/MyVoyages.h"

#include "core/OptionStore.h"
#include "format/Dates.h"
#include "platform/Storage.h"

#include <QLoggingCategory>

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

namespace {

Q_LOGGING_CATEGORY(voyagesLog, "pelorin.voyages", QtInfoMsg)

/// No value for an entry without a position on the globe. A speed that was not stored is not a number.
std::optional<VoyagePoint> pointOf(const QJsonObject &entry)
{
    const double lat = fromStored<double>(entry["lat"]).value_or(qQNaN());
    const double lon = fromStored<double>(entry["lon"]).value_or(qQNaN());
    if (!(std::abs(lat) <= 90 && std::abs(lon) <= 180))
        return {};
    VoyagePoint point = fromStored<VoyagePoint>(entry).value();
    point.speed = fromStored<double>(entry["speed"]).value_or(qQNaN());
    return point;
}

/// For a voyage whose own name was lost: "Recovered voyage, 5 Mar 2024", of its first point's local date.
QString recoveredName(const QList<VoyagePoint> &points)
{
    const QString name = "Recovered voyage";
    if (points.isEmpty() || !points.first().time.isValid())
        return name;
    return name + ", " + niceDateNoTime(dateToString(points.first().time));
}

/// Replaces the totals of \a voyage with those of \a points.
void countTotals(VoyageRecord &voyage, const QList<VoyagePoint> &points)
{
    const VoyageRecord named{voyage.vname, voyage.sname, voyage.shipid, voyage.mmsi};
    voyage = named;
    for (VoyagePoint point : points) {
        if (!std::isfinite(point.speed))
            point.speed = 0;
        if (std::isfinite(point.distance))
            voyage.distance += point.distance;
        voyage.duration += point.duration;
        voyage.sumspeed += point.speed;
        voyage.maxspeed = std::max(voyage.maxspeed, point.speed);
        voyage.lastPoint = point;
        ++voyage.pointCount;
    }
}

/// The totals of \a points, under a name made of the first one's date.
VoyageRecord recovered(const QList<VoyagePoint> &points)
{
    VoyageRecord voyage{.vname = recoveredName(points)};
    countTotals(voyage, points);
    return voyage;
}

/// False where a stored total is missing, of the wrong kind, or one that no voyage can have.
bool hasTotals(const QJsonObject &head)
{
    const auto isNumber = [&](const char *key) { return head[QLatin1String(key)].isDouble(); };
    const double count = head["pointCount"].toDouble(-1);
    return std::ranges::all_of(std::array{"duration", "sumspeed", "maxspeed"}, isNumber) && count >= 0
           && count <= std::numeric_limits<int>::max() && count == std::floor(count) && isNumber("distance")
           && head["distance"].toDouble() >= 0;
}

} // namespace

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
    return voyage(number) ? pointsOf(journals_.at(number - 1)) : std::nullopt;
}

std::optional<QList<VoyagePoint>> MyVoyages::pointsOf(const QString &journal) const
{
    const auto entries = storage_.entries(journal);
    if (!entries)
        return {};
    QList<VoyagePoint> points;
    points.reserve(entries->size());
    for (const QJsonObject &entry : *entries) {
        if (const auto point = pointOf(entry))
            points.append(*point);
    }
    if (const qsizetype unreadable = entries->size() - points.size(); unreadable > 0)
        qCInfo(voyagesLog).noquote() << unreadable << "points without a position are left out of a voyage";
    return points;
}

/// A voyage whose head was lost keeps its points, a head without a name takes one, and a head without
/// totals, or a copy of another's, takes those of its points; each is written by the next save. Entries
/// without a head of which no point can be read hold nothing to keep, and are left out.
void MyVoyages::readVoyages()
{
    myVoyagesList_.clear();
    journals_.clear();
    for (const Storage::Journal &journal : storage_.journals()) {
        VoyageRecord voyage = fromStored<VoyageRecord>(journal.head).value();
        const bool isNameLost = !journal.head["vname"].isString();
        const bool areTotalsLost = journal.isCopy || !hasTotals(journal.head);
        if (journal.isHeadLost || isNameLost || areTotalsLost) {
            const QList<VoyagePoint> points = pointsOf(journal.id).value_or(QList<VoyagePoint>());
            if (journal.isHeadless && points.isEmpty())
                continue;
            if (journal.isHeadLost)
                voyage = recovered(points);
            if (!journal.isHeadLost && isNameLost)
                voyage.vname = recoveredName(points);
            if (!journal.isHeadLost && areTotalsLost)
                countTotals(voyage, points);
            storage_.setHead(journal.id, toStored(voyage).toObject());
        }
        myVoyagesList_.append(voyage);
        journals_.append(journal.id);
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
