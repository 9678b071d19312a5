#include "format/Geodesy.h"
#include "linux/Network.h"

#include <algorithm>

namespace pelorin::network {
namespace {

constexpr double knot = 1852.0 / 3600;
constexpr double speedTolerance = 0.5 * knot;
/// Of a value written with one decimal.
constexpr double tenthTolerance = 0.01;
constexpr Millis longestWait = 500ms;
constexpr Millis paceTolerance = 1s;
/// In degrees: what a course written to a tenth, and the chord of a turn, may add to the rounding.
constexpr double courseMargin = 2;

constexpr const char *faultNames[] = {"off track", "repeated", "speed", "altitude", "accuracy",
                                      "course",    "late",     "pace",  "missed"};

bool isAt(const Track &track, const Moment &moment, const LocationUpdate &update)
{
    const double rounding = track.rounding() + 1e-9;
    return std::abs(update.latitude - moment.latitude) * 60 <= rounding
           && std::abs(update.longitude - moment.longitude) * 60 <= rounding;
}

/// Of the moments at the place of \a update, the one nearest to the one after \a last: a boat that crosses
/// its own track is at one place at two moments.
std::optional<qsizetype> momentAt(const Track &track, const LocationUpdate &update, qsizetype last = -1)
{
    std::optional<qsizetype> nearest;
    for (qsizetype index = 0; index < track.moments.size(); ++index) {
        if (isAt(track, track.moments[index], update)
            && (!nearest || std::abs(index - (last + 1)) < std::abs(*nearest - (last + 1))))
            nearest = index;
    }
    return nearest;
}

QString placeOf(const LocationUpdate &update)
{
    return QString("%1 %2").arg(update.latitude, 0, 'f', 6).arg(update.longitude, 0, 'f', 6);
}

/// Whose place \a update is, of the receivers that are not followed.
QString ownerOf(const Recording &recording, const LocationUpdate &update)
{
    for (const Track &track : recording.tracks.mid(1)) {
        if (const std::optional<qsizetype> moment = momentAt(track, update))
            return QString("of %1 at second %2")
                .arg(QString::fromLatin1(track.name))
                .arg(track.moments[*moment].second);
    }
    return "of no receiver";
}

/// Whether \a value is one that the followed receiver told in \a window; unknown only where it told none,
/// or where \a mayLack.
bool isFresh(double value, const QList<const Moment *> &window, double Moment::*told, double tolerance,
             bool mayLack)
{
    if (qIsNaN(value)) {
        return mayLack
               || std::ranges::all_of(window, [&](const Moment *moment) { return qIsNaN(moment->*told); });
    }
    return std::ranges::any_of(
        window, [&](const Moment *moment) { return std::abs(value - moment->*told) <= tolerance; });
}

/// Without an HDOP, any nominal accuracy; else 6 m times one that the receiver told in \a window.
bool isAccuracyFresh(double accuracy, const QList<const Moment *> &window, bool mayLack)
{
    const bool hasDilution =
        std::ranges::any_of(window, [](const Moment *moment) { return !qIsNaN(moment->accuracy); });
    if (!hasDilution || (mayLack && !qIsNaN(accuracy)))
        return qIsFinite(accuracy) && accuracy > 0;
    return isFresh(accuracy, window, &Moment::accuracy, tenthTolerance, false);
}

class Judge
{
public:
    Judge(const Recording &recording, Source source)
        : recording_(recording)
        , followed_(recording.tracks.first())
        , source_(source)
    {}

    Verdict judge(const QList<Delivery> &deliveries)
    {
        verdict_.updates = int(deliveries.size());
        verdict_.moments = int(followed_.moments.size());
        for (qsizetype i = 0; i < deliveries.size(); ++i)
            judgeOne(i, deliveries[i]);
        for (qsizetype moment = 0; moment < followed_.moments.size(); ++moment) {
            if (!delivered_.contains(moment))
                fault(Fault::Missed, QString("second %1").arg(followed_.moments[moment].second));
        }
        return verdict_;
    }

private:
    void judgeOne(qsizetype i, const Delivery &delivery)
    {
        const LocationUpdate &update = delivery.update;
        const std::optional<qsizetype> index = momentAt(followed_, update, last_ ? last_->index : -1);
        if (!index) {
            fault(Fault::OffTrack,
                  QString("update %1 at %2 is %3").arg(i).arg(placeOf(update), ownerOf(recording_, update)));
            return;
        }
        const Moment &moment = followed_.moments[*index];
        const QString of = QString("update %1, of second %2").arg(i).arg(moment.second);
        judgeCourse(of, update, moment);
        previous_ = Last{*index, delivery};
        if (last_ && *index <= last_->index) {
            fault(Fault::Repeated,
                  QString("%1, after second %2").arg(of).arg(followed_.moments[last_->index].second));
            return;
        }
        delivered_.insert(*index);
        // Two ways of writing are one receiver once they have given two moments alike, after any in which
        // both wrote one kind: the first three may lack what the other way tells, or come in two parts.
        judgeValues(of, update, moment, i < 3);
        judgeTime(of, delivery, moment, i < 3);
        last_ = previous_;
        if (!first_)
            first_ = last_;
    }

    void judgeValues(const QString &of, const LocationUpdate &update, const Moment &moment, bool mayLack)
    {
        // A value is fresh from the receiver's moments within one of its fix intervals.
        QList<const Moment *> window;
        for (const Moment &other : followed_.moments) {
            if (std::abs(other.second - moment.second) <= followed_.interval)
                window.append(&other);
        }
        if (!isFresh(update.speed, window, &Moment::speed, speedTolerance, mayLack))
            fault(Fault::Speed, QString("%1: %2 kn, its own %3 kn")
                                    .arg(of)
                                    .arg(update.speed / knot)
                                    .arg(moment.speed / knot));
        if (!isFresh(update.altitude, window, &Moment::altitude, tenthTolerance, mayLack))
            fault(Fault::Altitude,
                  QString("%1: %2 m, its own %3 m").arg(of).arg(update.altitude).arg(moment.altitude));
        if (!isAccuracyFresh(update.accuracy, window, mayLack))
            fault(Fault::Accuracy,
                  QString("%1: %2 m, its own %3 m").arg(of).arg(update.accuracy).arg(moment.accuracy));
    }

    /// The course made good since the update on the track before, as the skipper's plot shows it, against
    /// the receiver's own courses at both ends: over a turn the chord lies between them, and back to an
    /// older place it is the reverse.
    void judgeCourse(const QString &of, const LocationUpdate &update, const Moment &moment)
    {
        if (!previous_)
            return;
        const Moment &before = followed_.moments[previous_->index];
        if (&before == &moment || std::abs(moment.second - before.second) > 2 * followed_.interval)
            return;
        const double metres =
            1000 * getDistance({before.latitude, before.longitude}, {moment.latitude, moment.longitude});
        const double rounding =
            followed_.rounding() * 1852 * std::hypot(1, std::cos(degtorad(moment.latitude)));
        // Each end may be off by the rounding, which turns the chord by at most the angle whose sine it is.
        const double tolerance = radtodeg(std::asin(std::min(1.0, 2 * rounding / metres))) + courseMargin;
        const double made =
            rhumbBearing({previous_->delivery.update.latitude, previous_->delivery.update.longitude},
                         {update.latitude, update.longitude});
        const double courses[] = {before.course, moment.course};
        const double own = circularMean(courses);
        if (std::abs(normalizeAngle180(made - own)) > tolerance)
            fault(Fault::Course, QString("%1: %2 made good since second %3, its own %4")
                                     .arg(of)
                                     .arg(made, 0, 'f', 1)
                                     .arg(before.second)
                                     .arg(own, 0, 'f', 1));
    }

    /// Where \a isLearning, the moment may have come as two, the later part's wait counting from its own.
    void judgeTime(const QString &of, const Delivery &delivery, const Moment &moment, bool isLearning)
    {
        if (source_ == Source::Link && !isLearning) {
            const Millis wait = delivery.heard - moment.written;
            if (wait < 0ms || wait > longestWait)
                fault(Fault::Late, QString("%1: %2 ms after its first sentence").arg(of).arg(wait.count()));
        }
        if (source_ == Source::Replay && first_) {
            const Moment &start = followed_.moments[first_->index];
            const Millis played = delivery.heard - first_->delivery.heard;
            const Millis due = (moment.second - start.second) * 1s;
            if (std::chrono::abs(played - due) > paceTolerance)
                fault(Fault::Pace, QString("%1: played %2 ms after second %3")
                                       .arg(of)
                                       .arg(played.count())
                                       .arg(start.second));
        }
    }

    void fault(Fault fault, const QString &example)
    {
        if (verdict_.counts[int(fault)]++ == 0)
            verdict_.examples[int(fault)] = example;
    }

    struct Last {
        qsizetype index;
        Delivery delivery;
    };

    const Recording &recording_;
    const Track &followed_;
    Source source_;
    Verdict verdict_;
    QSet<qsizetype> delivered_;
    /// The update on the track before, and the newest moment delivered.
    std::optional<Last> previous_;
    std::optional<Last> last_;
    std::optional<Last> first_;
};

} // namespace

bool Verdict::isSound() const
{
    return std::ranges::all_of(counts, [](int count) { return count == 0; });
}

QString Verdict::summary() const
{
    QString text = QString("%1 updates of %2 moments").arg(updates).arg(moments);
    for (int fault = 0; fault < int(std::size(counts)); ++fault) {
        if (counts[fault] > 0)
            text += QString("; %1 %2 (%3)")
                        .arg(counts[fault])
                        .arg(QLatin1String(faultNames[fault]), examples[fault]);
    }
    return text;
}

Verdict judge(const Recording &recording, const QList<Delivery> &deliveries, Source source)
{
    return Judge(recording, source).judge(deliveries);
}

} // namespace pelorin::network
