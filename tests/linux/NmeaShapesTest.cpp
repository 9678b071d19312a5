/// Receivers that write their fixes in the ways that real ones do, and what the app makes of them over a
/// link and in a replay, judged as a skipper would judge them.

#include "format/Geodesy.h"
#include "linux/Network.h"
#include "linux/Sentences.h"
#include "support/Dice.h"
#include "support/Testing.h"

#include <QTime>

#include <algorithm>
#include <map>
#include <random>

namespace pelorin {
namespace {

using network::Chunk;
using network::Delivery;
using network::Source;

constexpr double knot = 1852.0 / 3600;
constexpr double metresPerDegree = 60 * 1852.0;
/// Off the Swedish coast.
constexpr LatLon home{57.5, 11.5};
constexpr int seconds = 60;

/// The recording starts at noon, \a time after it, with \a decimals of a second.
QByteArray stampOf(Millis time, int decimals = 0)
{
    const QTime clock = QTime(12, 0).addMSecs(int(time.count()));
    QByteArray stamp = clock.toString("hhmmss").toLatin1();
    if (decimals > 0)
        stamp += '.' + QByteArray::number(clock.msec()).rightJustified(3, '0').left(decimals);
    return stamp;
}

QByteArray angleOf(double degrees, int degreeDigits, int decimals, const char *hemispheres)
{
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const qint64 units = std::llround(std::abs(degrees) * 60 * double(scale));
    const qint64 minutes = units % (60 * scale);
    QByteArray text = QByteArray::number(units / (60 * scale)).rightJustified(degreeDigits, '0')
                      + QByteArray::number(minutes / scale).rightJustified(2, '0');
    if (decimals > 0)
        text += '.' + QByteArray::number(minutes % scale).rightJustified(decimals, '0');
    return text + ',' + hemispheres[degrees < 0 ? 1 : 0];
}

QByteArray placeOf(LatLon place, int decimals)
{
    return angleOf(place.lat, 2, decimals, "NS") + ',' + angleOf(place.lon, 3, decimals, "EW");
}

/// In metres, on the ground, across the 180th meridian too.
double metresBetween(LatLon one, LatLon other)
{
    const double north = (one.lat - other.lat) * metresPerDegree;
    const double east =
        std::remainder(one.lon - other.lon, 360.0) * metresPerDegree * std::cos(degtorad(one.lat));
    return std::hypot(north, east);
}

/// What a receiver tells of one moment.
struct Fix {
    Millis time{};
    LatLon place;
    double knots = 0;
    double course = 0;
    double altitude = 0;
    double hdop = 0;
};

QByteArray rmcOf(const QByteArray &talker, const Fix &fix, int decimals, const QByteArray &stamp)
{
    return sentence(talker + "RMC," + stamp + ",A," + placeOf(fix.place, decimals) + ',' + number(fix.knots)
                    + ',' + number(fix.course) + ",060324,,,A");
}

QByteArray ggaOf(const QByteArray &talker, const Fix &fix, int decimals, const QByteArray &stamp)
{
    return sentence(talker + "GGA," + stamp + ',' + placeOf(fix.place, decimals) + ",1,09," + number(fix.hdop)
                    + ',' + number(fix.altitude) + ",M,38.0,M,,");
}

QByteArray gllOf(const QByteArray &talker, const Fix &fix, int decimals, const QByteArray &stamp)
{
    return sentence(talker + "GLL," + placeOf(fix.place, decimals) + ',' + stamp + ",A,A");
}

/// What a receiver writes beside its fix.
const QList<QByteArray> satellites = {
    sentence("GPGSA,A,3,04,05,09,12,17,20,23,,,,,,1.8,1.0,1.5"),
    sentence("GPGSV,3,1,11,04,45,120,42,05,30,060,40,09,70,300,45,12,15,200,35"),
    sentence("GPGSV,3,2,11,17,25,250,38,20,55,030,44,23,10,330,30,25,05,100,"),
    sentence("GPGSV,3,3,11,28,35,170,41,30,20,280,36,32,08,020,"),
};

/// A moment of a receiver as the judge knows it: the true places that its sentences round, and what it
/// told of it on the network; NaN where it told nothing.
struct Moment {
    /// By the receiver's clock, since the start of the recording.
    Millis time{};
    QList<LatLon> places;
    /// In m/s.
    double speed = qQNaN();
    double altitude = qQNaN();
    /// 6 m times its HDOP.
    double accuracy = qQNaN();
    /// When its first sentence was written, and when those that told its speed, and its altitude and HDOP,
    /// had come.
    Millis written{};
    Millis speedCame{};
    Millis ggaCame{};
};

/// All that a fix tells, written at \a written.
Moment momentOf(const Fix &fix, Millis written)
{
    return {fix.time, {fix.place}, fix.knots * knot, fix.altitude, 6 * fix.hdop, written, written, written};
}

struct Receiver {
    QString name;
    /// The decimals of a minute of its coarsest way of writing.
    int decimals = 4;
    QList<Moment> moments;

    /// In metres, how far a place that it writes may lie from the true one.
    double rounding() const { return 0.5 * std::pow(10, -decimals) * 1852 * std::sqrt(2); }
};

struct Recording {
    QList<Chunk> chunks;
    /// The receiver that is to be followed; or where either of two would do, both.
    QList<Receiver> followed;
    /// Those whose positions a skipper would not take.
    QList<Receiver> others;
    /// In metres beyond the rounding, how far a delivered place may lie from the true one.
    double reach = 1;
};

/// A boat making 6 kn on a steady course, and a network that carries its receivers' sentences.
class Boat
{
public:
    explicit Boat(quint32 seed, LatLon start = home, double course = 70)
        : dice_(seed)
        , start_(start)
        , course_(course)
    {}

    LatLon placeAt(Millis time, double starboard = 0) const
    {
        LatLon place = getLatLonFromDistance(start_, course_, 6.0 * double(time.count()) / 3'600'000);
        if (starboard != 0)
            place = getLatLonFromDistance(place, course_ + 90, starboard / 1852);
        return {place.lat, adjustLon(place.lon)};
    }

    /// What a receiver \a starboard metres abeam of the first tells at \a time; its speed, altitude and
    /// HDOP a little different each moment.
    Fix fixAt(Millis time, double starboard = 0)
    {
        return {.time = time,
                .place = placeAt(time, starboard),
                .knots = tenths(6 + dice_.real(-0.3, 0.3)),
                .course = course_,
                .altitude = tenths(3 + dice_.real(-1, 1)),
                .hdop = tenths(dice_.real(0.8, 1.3))};
    }

    Dice &dice() { return dice_; }

    void put(Millis at, const QByteArray &sentence) { lines_.append({at, sentence}); }

    /// Writes \a sentences back to back from \a start, each once its last byte is out of a port of
    /// \a baud; gives when the first was.
    Millis send(Millis start, const QList<QByteArray> &sentences, int baud = 38400)
    {
        double at = double(start.count());
        std::optional<Millis> first;
        for (const QByteArray &sentence : sentences) {
            at += double(sentence.size()) * 10 * 1000 / baud;
            put(Millis(qint64(at)), sentence);
            first = first.value_or(Millis(qint64(at)));
        }
        return first.value_or(start);
    }

    /// Heading, wind and depth in \a second.
    void instruments(int second)
    {
        const Millis at = second * 1s;
        put(at + 40ms, sentence("HEHDT," + number(course_ + dice_.real(-3, 3)) + ",T"));
        put(at + 90ms,
            sentence("IIMWV," + number(dice_.real(20, 60)) + ",R," + number(dice_.real(10, 16)) + ",N,A"));
        put(at + 260ms, sentence("SDDPT," + number(dice_.real(18, 22)) + ",0.5"));
        put(at + 590ms,
            sentence("IIMWV," + number(dice_.real(20, 60)) + ",R," + number(dice_.real(10, 16)) + ",N,A"));
    }

    /// What came at once, written at once.
    QList<Chunk> chunks()
    {
        std::ranges::stable_sort(lines_, {}, &Chunk::at);
        QList<Chunk> chunks;
        for (const Chunk &line : lines_) {
            if (!chunks.isEmpty() && chunks.last().at == line.at)
                chunks.last().bytes += line.bytes;
            else
                chunks.append(line);
        }
        return chunks;
    }

private:
    Dice dice_;
    LatLon start_;
    double course_;
    QList<Chunk> lines_;
};

// The shapes. In each, the followed receiver's sentences of a second come from about 100 ms into it.

/// Its GGA and GLL stamped a second after the RMC of the same place, at an HDOP of 3.
Recording ggaStampedASecondLate()
{
    Boat boat(1);
    Receiver receiver{"the receiver", 4};
    for (int second = 0; second < seconds; ++second) {
        Fix fix = boat.fixAt(second * 1s);
        fix.hdop = 3;
        const QByteArray late = stampOf(fix.time + 1s);
        const Millis written =
            boat.send(second * 1s + 100ms, QList{rmcOf("GP", fix, 4, stampOf(fix.time)),
                                                 ggaOf("GP", fix, 4, late), gllOf("GP", fix, 4, late)}
                                               + satellites);
        receiver.moments.append(momentOf(fix, written));
        boat.instruments(second);
    }
    return {boat.chunks(), {receiver}};
}

/// GPGGA, GLGGA with a decimal more, and GNRMC, of one fix.
Recording ggaOfTwoTalkersBeforeTheRmc()
{
    Boat boat(2);
    Receiver receiver{"the receiver", 4};
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        const QByteArray stamp = stampOf(fix.time, 2);
        const Millis written =
            boat.send(second * 1s + 100ms,
                      {ggaOf("GP", fix, 4, stamp), ggaOf("GL", fix, 5, stamp), rmcOf("GN", fix, 4, stamp)});
        receiver.moments.append(momentOf(fix, written));
        boat.instruments(second);
    }
    return {boat.chunks(), {receiver}};
}

/// A chart plotter whose GGA of a time lies 3 m abeam of its RMC of that time, at an HDOP of 0.6.
Recording ggaAbeamOfTheRmc()
{
    Boat boat(3);
    Receiver receiver{"the plotter", 4};
    for (int second = 0; second < seconds; ++second) {
        Fix fix = boat.fixAt(second * 1s);
        fix.hdop = 0.6;
        Fix abeam = fix;
        abeam.place = boat.placeAt(fix.time, 3);
        const QByteArray stamp = stampOf(fix.time);
        const Millis written =
            boat.send(second * 1s + 100ms, {rmcOf("GP", fix, 4, stamp), ggaOf("GP", abeam, 4, stamp)});
        Moment moment = momentOf(fix, written);
        moment.places.append(abeam.place);
        receiver.moments.append(moment);
        boat.instruments(second);
    }
    return {boat.chunks(), {receiver}};
}

/// A receiver with an inertial unit: GGA at 10 Hz, and an RMC of each whole second, \a rmcLag after its
/// GGA.
Recording ggaAtTenHertz(Millis rmcLag)
{
    Boat boat(4);
    Receiver receiver{"the receiver", 5};
    for (int tenth = 0; tenth < 30 * 10; ++tenth) {
        const Fix fix = boat.fixAt(tenth * 100ms);
        const QByteArray stamp = stampOf(fix.time, 1);
        Moment moment = momentOf(fix, boat.send(fix.time + 10ms, {ggaOf("GP", fix, 5, stamp)}));
        if (tenth % 10 == 0) {
            moment.speedCame = boat.send(fix.time + 10ms + rmcLag, {rmcOf("GP", fix, 5, stamp)});
            boat.instruments(tenth / 10);
        } else {
            moment.speed = qQNaN();
        }
        receiver.moments.append(moment);
    }
    return {boat.chunks(), {receiver}};
}

/// Its RMC right after the GGA of the whole second.
Recording rmcWithItsGgaAtTenHertz()
{
    return ggaAtTenHertz(10ms);
}

/// Its RMC a third of a second late, after the GGAs of the tenths that came since.
Recording rmcLateAmongGgasAtTenHertz()
{
    return ggaAtTenHertz(330ms);
}

/// Its RMC and GGA of a moment, both with five decimals, a unit of the last apart.
Recording fifthDecimalApart()
{
    Boat boat(5);
    Receiver receiver{"the receiver", 5};
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        Fix apart = fix;
        apart.place.lat += 1e-5 / 60;
        const QByteArray stamp = stampOf(fix.time);
        const Millis written =
            boat.send(second * 1s + 100ms, {rmcOf("GP", fix, 5, stamp), ggaOf("GP", apart, 5, stamp)});
        Moment moment = momentOf(fix, written);
        moment.places.append(apart.place);
        receiver.moments.append(moment);
        boat.instruments(second);
    }
    return {boat.chunks(), {receiver}};
}

/// A receiver whose talker of each second \a rmcTalker and \a ggaTalker give, writing its RMC with four
/// decimals and its GGA with \a ggaDecimals.
Recording talkersThatTurn(QByteArray (*rmcTalker)(int second), QByteArray (*ggaTalker)(int second),
                          int ggaDecimals)
{
    Boat boat(6);
    Receiver receiver{"the receiver", 4};
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        const QByteArray stamp = stampOf(fix.time, 2);
        const Millis written =
            boat.send(second * 1s + 100ms, {rmcOf(rmcTalker(second), fix, 4, stamp),
                                            ggaOf(ggaTalker(second), fix, ggaDecimals, stamp)});
        receiver.moments.append(momentOf(fix, written));
        boat.instruments(second);
    }
    return {boat.chunks(), {receiver}};
}

/// GNRMC with four decimals and GPGGA with five, the RMC turning to GP midway, as one constellation drops.
Recording rmcTalkerTurns()
{
    return talkersThatTurn([](int second) -> QByteArray { return second < seconds / 2 ? "GN" : "GP"; },
                           [](int) -> QByteArray { return "GP"; }, 5);
}

/// RMC and GGA of one talker, both turning from GN to GP midway.
Recording bothTalkersTurn()
{
    const auto talker = [](int second) -> QByteArray { return second < seconds / 2 ? "GN" : "GP"; };
    return talkersThatTurn(talker, talker, 4);
}

/// GNRMC and GPGGA, the RMC's talker flapping between GN and GP every 3 s.
Recording rmcTalkerFlaps()
{
    return talkersThatTurn([](int second) -> QByteArray { return second / 3 % 2 ? "GP" : "GN"; },
                           [](int) -> QByteArray { return "GP"; }, 5);
}

/// On a busy 4800-baud line, its RMC and then satellites, and its GGA only 600 ms after the RMC.
Recording ggaLateOnABusyLine()
{
    Boat boat(7);
    Receiver receiver{"the receiver", 4};
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        const QByteArray stamp = stampOf(fix.time);
        const Millis written = second * 1s + 100ms;
        boat.put(written, rmcOf("GP", fix, 4, stamp));
        boat.send(written, satellites, 4800);
        Moment moment = momentOf(fix, written);
        moment.ggaCame = second * 1s + 700ms;
        boat.put(moment.ggaCame, ggaOf("GP", fix, 4, stamp));
        receiver.moments.append(moment);
        boat.instruments(second);
    }
    return {boat.chunks(), {receiver}};
}

/// Four devices written just like the receiver, at places thousands of kilometres away, interleaved with it.
Recording farDevicesAlike()
{
    Boat boat(8);
    std::vector<Boat> far = {Boat(81, {37.5, 23.25}), Boat(82, {10.2, 60.4}), Boat(83, {-33.9, 18.4}),
                             Boat(84, {40.6, -74.0})};
    QList<Receiver> receivers = {{"the receiver", 4},
                                 {"the Aegean device", 4},
                                 {"the Arabian Sea device", 4},
                                 {"the Cape device", 4},
                                 {"the New York device", 4}};
    QList<int> order = {0, 1, 2, 3, 4};
    for (int second = 0; second < seconds; ++second) {
        QList<Fix> fixes;
        for (int device = 0; device < 5; ++device)
            fixes.append((device == 0 ? boat : far[device - 1]).fixAt(second * 1s));
        // In the first second the receiver comes first; after that, in any order.
        if (second > 0)
            std::ranges::shuffle(order, std::mt19937(second));
        const QByteArray stamp = stampOf(second * 1s);
        QList<QByteArray> rmcs;
        QList<QByteArray> ggas;
        for (const int device : order) {
            rmcs.append(rmcOf("GP", fixes[device], 4, stamp));
            ggas.append(ggaOf("GP", fixes[device], 4, stamp));
        }
        boat.send(second * 1s + 100ms, rmcs + ggas);
        for (int device = 0; device < 5; ++device)
            receivers[device].moments.append(momentOf(fixes[device], second * 1s + 100ms));
        boat.instruments(second);
    }
    return {boat.chunks(), receivers.mid(0, 1), receivers.mid(1)};
}

/// An instrument bus that repeats the plotter's RMC of each moment, with \a talker, 0.4 to 1.9 s late; where
/// \a writesItsRmc, the plotter writes its RMC with its GGA and GLL, but a multiplexer now and then loses
/// it for two seconds, and otherwise the plotter writes only GGA and GLL.
Recording rmcRepeatedLate(const QByteArray &talker, bool writesItsRmc)
{
    Boat boat(9);
    Receiver plotter{"the plotter", 3};
    int lost = 0;
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        const QByteArray stamp = stampOf(fix.time);
        if (lost == 0 && second >= 5 && boat.dice().chance(0.15))
            lost = 2;
        QList<QByteArray> sentences = {ggaOf("GP", fix, 3, stamp), gllOf("GP", fix, 3, stamp)};
        const bool hasOwnRmc = writesItsRmc && lost == 0;
        if (hasOwnRmc)
            sentences.prepend(rmcOf("GP", fix, 3, stamp));
        else if (lost > 0)
            --lost;
        Moment moment = momentOf(fix, boat.send(second * 1s + 100ms, sentences));
        const Millis repeated =
            boat.send(second * 1s + Millis(boat.dice().between(400, 1900)), {rmcOf(talker, fix, 3, stamp)});
        if (!hasOwnRmc)
            moment.speedCame = repeated;
        plotter.moments.append(moment);
        boat.instruments(second);
    }
    return {boat.chunks(), {plotter}};
}

Recording busRepeatsTheRmc()
{
    return rmcRepeatedLate("II", false);
}

Recording busRepeatsTheRmcAsThePlotter()
{
    return rmcRepeatedLate("GP", false);
}

Recording busRepeatsTheRmcThatIsLost()
{
    return rmcRepeatedLate("II", true);
}

Recording busRepeatsTheRmcThatIsLostAsThePlotter()
{
    return rmcRepeatedLate("GP", true);
}

/// A plotter that writes RMC, GGA and GLL, through a multiplexer that now and then loses its RMC for two
/// seconds.
Recording rmcLostForTwoSeconds()
{
    Boat boat(10);
    Receiver plotter{"the plotter", 3};
    int lost = 0;
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        const QByteArray stamp = stampOf(fix.time);
        if (lost == 0 && second >= 5 && boat.dice().chance(0.15))
            lost = 2;
        QList<QByteArray> sentences = {ggaOf("GP", fix, 3, stamp), gllOf("GP", fix, 3, stamp)};
        Moment moment = momentOf(fix, {});
        if (lost > 0) {
            --lost;
            moment.speed = qQNaN();
        } else {
            sentences.prepend(rmcOf("GP", fix, 3, stamp));
        }
        moment.written = moment.speedCame = moment.ggaCame = boat.send(second * 1s + 100ms, sentences);
        plotter.moments.append(moment);
        boat.instruments(second);
    }
    return {boat.chunks(), {plotter}};
}

/// Where a byte of \a line was spoilt on the way, so that its checksum is no longer its own.
QByteArray spoilt(QByteArray line, Dice &dice)
{
    const qsizetype at = dice.between(1, int(line.indexOf('*')) - 1);
    line[at] = line[at] == '7' ? '3' : '7';
    return line;
}

/// A multiplexer that loses one sentence in five and spoils one in twenty, and a second receiver of
/// another talker that writes only RMC, 5 m away.
Recording lossyMultiplexer()
{
    Boat boat(11);
    Receiver receiver{"the receiver", 4};
    Receiver second{"the second receiver", 4};
    // What reaches the app of each sentence: nothing, a spoilt sentence or the sentence. The first seconds
    // pass whole, so that the receiver heard first is the one to follow.
    const auto through = [&](int at, const QByteArray &line) -> std::optional<QByteArray> {
        if (at < 3)
            return line;
        if (boat.dice().chance(0.2))
            return {};
        if (boat.dice().chance(0.05))
            return spoilt(line, boat.dice());
        return line;
    };
    for (int at = 0; at < seconds; ++at) {
        const Fix fix = boat.fixAt(at * 1s);
        const Fix other = boat.fixAt(at * 1s, 5);
        const QByteArray stamp = stampOf(fix.time);
        Moment moment = momentOf(fix, {});
        std::optional<Millis> written;
        Millis start = at * 1s + 100ms;
        const QList<QByteArray> sentences = {rmcOf("GP", fix, 4, stamp), ggaOf("GP", fix, 4, stamp)};
        for (int kind = 0; kind < 2; ++kind) {
            const std::optional<QByteArray> line = through(at, sentences[kind]);
            if (line) {
                boat.put(start, *line);
                written = written.value_or(start);
            }
            start += 20ms;
            if (line == sentences[kind])
                continue;
            if (kind == 0)
                moment.speed = qQNaN();
            else
                moment.altitude = moment.accuracy = qQNaN();
        }
        if (!qIsNaN(moment.speed) || !qIsNaN(moment.altitude)) {
            moment.written = moment.speedCame = moment.ggaCame = *written;
            receiver.moments.append(moment);
        }
        const Millis otherAt = at * 1s + 300ms;
        const QByteArray rmc = rmcOf("GN", other, 4, stamp);
        const std::optional<QByteArray> line = through(at, rmc);
        if (line)
            boat.put(otherAt, *line);
        if (line == rmc) {
            Moment moment = momentOf(other, otherAt);
            moment.altitude = moment.accuracy = qQNaN();
            second.moments.append(moment);
        }
        for (const QByteArray &sentence : satellites) {
            if (const std::optional<QByteArray> line = through(at, sentence))
                boat.put(at * 1s + 500ms, *line);
        }
        boat.instruments(at);
    }
    return {boat.chunks(), {receiver}, {second}};
}

/// A receiver that writes only GGA, heard first, and one of another talker 2 m away that writes only RMC.
/// Either would do, so long as the speed comes with the position.
Recording ggaOnlyBesideRmcOnly()
{
    Boat boat(12);
    Receiver ggaOnly{"the GGA receiver", 4};
    Receiver rmcOnly{"the RMC receiver", 4};
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        const Fix other = boat.fixAt(second * 1s, 2);
        const QByteArray stamp = stampOf(fix.time);
        const Millis ggaWritten = boat.send(second * 1s + 100ms, {ggaOf("GP", fix, 4, stamp)});
        const Millis rmcWritten = boat.send(second * 1s + 300ms, {rmcOf("GN", other, 4, stamp)});
        // The GGA receiver's moments take the speed told on board.
        Moment moment = momentOf(fix, ggaWritten);
        moment.speed = other.knots * knot;
        moment.speedCame = rmcWritten;
        ggaOnly.moments.append(moment);
        moment = momentOf(other, rmcWritten);
        moment.altitude = moment.accuracy = qQNaN();
        rmcOnly.moments.append(moment);
        boat.instruments(second);
    }
    Recording recording{boat.chunks(), {ggaOnly, rmcOnly}};
    recording.reach = 3 - ggaOnly.rounding();
    return recording;
}

/// Sailing east across the 180th meridian, about 30 s in.
Recording acrossTheDateLine()
{
    Boat boat(13, {57.0, 179.9985}, 90);
    Receiver receiver{"the receiver", 4};
    for (int second = 0; second < seconds; ++second) {
        const Fix fix = boat.fixAt(second * 1s);
        const QByteArray stamp = stampOf(fix.time);
        const Millis written =
            boat.send(second * 1s + 100ms, {rmcOf("GP", fix, 4, stamp), ggaOf("GP", fix, 4, stamp)});
        receiver.moments.append(momentOf(fix, written));
        boat.instruments(second);
    }
    return {boat.chunks(), {receiver}};
}

/// What a skipper would find wrong with the updates, each kind with its count and first case.
class Judge
{
public:
    Judge(const Recording &recording, Source source)
        : recording_(recording)
        , source_(source)
    {}

    QString verdict(const QList<Delivery> &deliveries)
    {
        for (qsizetype i = 0; i < deliveries.size(); ++i)
            judge(i, deliveries[i]);
        for (const Receiver &receiver : recording_.followed) {
            for (const Moment &moment : receiver.moments.mid(learned)) {
                if (!delivered_.contains(moment.time.count()))
                    fault("missed", QString("%1 of %2").arg(timeOf(moment), receiver.name));
            }
        }
        if (faults_.empty())
            return {};
        QString text = QString("%1 updates").arg(deliveries.size());
        for (const auto &[kind, found] : faults_)
            text += QString("; %1 %2 (%3)").arg(found.first).arg(kind, found.second);
        return text;
    }

    /// The kinds of fault found.
    QStringList kinds() const
    {
        QStringList kinds;
        for (const auto &[kind, found] : faults_)
            kinds.append(kind);
        return kinds;
    }

private:
    /// The first moments of a receiver may be learned: whether two ways of writing are one receiver,
    /// and which receiver to follow.
    static constexpr int learned = 3;
    static constexpr double speedTolerance = 0.1 * knot;
    /// Of a value written with one decimal.
    static constexpr double tenthTolerance = 0.01;
    /// A value told up to this long before a moment goes with it.
    static constexpr Millis freshness = 2s;
    static constexpr Millis longestWait = 1s;
    static constexpr Millis paceTolerance = 1s;

    struct Match {
        const Receiver *receiver = nullptr;
        const Moment *moment = nullptr;
        double metres = qInf();
    };

    static Match nearest(const QList<Receiver> &receivers, LatLon place)
    {
        Match match;
        for (const Receiver &receiver : receivers) {
            for (const Moment &moment : receiver.moments) {
                for (const LatLon &at : moment.places) {
                    const double metres = metresBetween(place, at);
                    if (metres < match.metres)
                        match = {&receiver, &moment, metres};
                }
            }
        }
        return match;
    }

    static QString timeOf(const Moment &moment)
    {
        return QTime(12, 0).addMSecs(int(moment.time.count())).toString("hh:mm:ss.z");
    }

    void judge(qsizetype i, const Delivery &delivery)
    {
        const LocationUpdate &update = delivery.update;
        const LatLon place{update.latitude, update.longitude};
        const Match match = nearest(recording_.followed, place);
        if (!match.moment || match.metres > match.receiver->rounding() + recording_.reach) {
            const Match other = nearest(recording_.others, place);
            const QString whose =
                other.moment && other.metres <= other.receiver->rounding() + recording_.reach
                    ? QString("of %1 at %2").arg(other.receiver->name, timeOf(*other.moment))
                    : QString("%1 m from the nearest").arg(match.metres, 0, 'f', 1);
            fault("off track", QString("update %1 at %2 %3 is %4")
                                   .arg(i)
                                   .arg(update.latitude, 0, 'f', 6)
                                   .arg(update.longitude, 0, 'f', 6)
                                   .arg(whose));
            return;
        }
        const Moment &moment = *match.moment;
        const QString of = QString("update %1, of %2").arg(i).arg(timeOf(moment));
        if (last_ && moment.time <= last_->moment->time) {
            fault("repeated or older", QString("%1 after %2").arg(of, timeOf(*last_->moment)));
            return;
        }
        if (last_ && last_->receiver != match.receiver && ++turns_ > 1)
            fault("by turns", QString("%1 of %2").arg(of, match.receiver->name));
        last_ = match;
        delivered_.insert(moment.time.count());
        if (&moment - match.receiver->moments.constData() >= learned)
            judgeValues(of, delivery, *match.receiver, moment);
        judgeTime(of, delivery, moment);
    }

    /// Each value is one that the receiver told at the moment or in the moments just before it, and unknown
    /// only where none of those was known yet: a value of a moment before it is known once the sentence that
    /// told it had come, over a link before the update, in a replay before the moment's first sentence.
    void judgeValues(const QString &of, const Delivery &delivery, const Receiver &receiver,
                     const Moment &moment)
    {
        const Millis known = source_ == Source::Link ? delivery.heard : moment.written;
        const auto judgeOne = [&](const char *kind, double value, double Moment::*told, Millis Moment::*came,
                                  double tolerance, double scale, const char *unit) {
            QList<double> values;
            bool isKnown = false;
            for (const Moment &other : receiver.moments) {
                if (other.time > moment.time || other.time < moment.time - freshness || qIsNaN(other.*told))
                    continue;
                values.append(other.*told);
                isKnown = isKnown || &other == &moment || other.*came <= known;
            }
            // Without an HDOP known, the nominal accuracy.
            if (!isKnown && told == &Moment::accuracy) {
                values.append(10);
                isKnown = true;
            }
            const bool isFresh = qIsNaN(value) ? !isKnown : std::ranges::any_of(values, [&](double other) {
                return std::abs(value - other) <= tolerance;
            });
            if (!isFresh)
                fault(QLatin1String(kind), QString("%1: %2 %3, told %4 %3")
                                               .arg(of)
                                               .arg(value / scale)
                                               .arg(QLatin1String(unit))
                                               .arg(values.isEmpty() ? qQNaN() : values.last() / scale));
        };
        const LocationUpdate &update = delivery.update;
        judgeOne("speed", update.speed, &Moment::speed, &Moment::speedCame, speedTolerance, knot, "kn");
        judgeOne("altitude", update.altitude, &Moment::altitude, &Moment::ggaCame, tenthTolerance, 1, "m");
        judgeOne("accuracy", update.accuracy, &Moment::accuracy, &Moment::ggaCame, tenthTolerance, 1, "m");
    }

    /// On a link, soon after the moment's first sentence; in a replay, at the pace of the receiver's clock.
    void judgeTime(const QString &of, const Delivery &delivery, const Moment &moment)
    {
        if (source_ == Source::Link) {
            const Millis wait = delivery.heard - moment.written;
            if (wait < 0ms || wait > longestWait)
                fault("late", QString("%1: %2 ms after its first sentence").arg(of).arg(wait.count()));
            return;
        }
        if (!first_) {
            first_ = {delivery.heard, moment.time};
            return;
        }
        const Millis played = delivery.heard - first_->first;
        if (std::chrono::abs(played - (moment.time - first_->second)) > paceTolerance)
            fault("off pace", QString("%1: played %2 ms after the first, its clock %3 ms")
                                  .arg(of)
                                  .arg(played.count())
                                  .arg((moment.time - first_->second).count()));
    }

    void fault(const QString &kind, const QString &example)
    {
        auto &[count, first] = faults_[kind];
        if (count++ == 0)
            first = example;
    }

    const Recording &recording_;
    Source source_;
    std::map<QString, std::pair<int, QString>> faults_;
    QSet<qint64> delivered_;
    std::optional<Match> last_;
    int turns_ = 0;
    std::optional<std::pair<Millis, Millis>> first_;
};

struct Shape {
    const char *name;
    Recording (*record)();
};

void PrintTo(const Shape &shape, std::ostream *out)
{
    *out << shape.name;
}

const Shape shapes[] = {
    {"GgaStampedASecondLate", ggaStampedASecondLate},
    {"GgaOfTwoTalkersBeforeTheRmc", ggaOfTwoTalkersBeforeTheRmc},
    {"GgaAbeamOfTheRmc", ggaAbeamOfTheRmc},
    {"RmcWithItsGgaAtTenHertz", rmcWithItsGgaAtTenHertz},
    {"RmcLateAmongGgasAtTenHertz", rmcLateAmongGgasAtTenHertz},
    {"FifthDecimalApart", fifthDecimalApart},
    {"RmcTalkerTurns", rmcTalkerTurns},
    {"BothTalkersTurn", bothTalkersTurn},
    {"RmcTalkerFlaps", rmcTalkerFlaps},
    {"GgaLateOnABusyLine", ggaLateOnABusyLine},
    {"FarDevicesAlike", farDevicesAlike},
    {"BusRepeatsTheRmc", busRepeatsTheRmc},
    {"BusRepeatsTheRmcAsThePlotter", busRepeatsTheRmcAsThePlotter},
    {"BusRepeatsTheRmcThatIsLost", busRepeatsTheRmcThatIsLost},
    {"BusRepeatsTheRmcThatIsLostAsThePlotter", busRepeatsTheRmcThatIsLostAsThePlotter},
    {"RmcLostForTwoSeconds", rmcLostForTwoSeconds},
    {"LossyMultiplexer", lossyMultiplexer},
    {"GgaOnlyBesideRmcOnly", ggaOnlyBesideRmcOnly},
    {"AcrossTheDateLine", acrossTheDateLine},
};

class Receivers : public testing::TestWithParam<std::tuple<Shape, Source>>
{
};

// Every position delivered is of a moment of the followed receiver, newer than the one before, with the
// speed, altitude and accuracy that it told then or just before; none of its moments is missed; and each
// comes soon after its sentences over a link, at the pace of the receiver's clock in a replay.
TEST_P(Receivers, GiveTheirMomentsWholeOnceAndInOrder)
{
    const auto &[shape, source] = GetParam();
    const Recording recording = shape.record();
    const QList<Delivery> deliveries = network::deliver(recording.chunks, source);
    const QString verdict = Judge(recording, source).verdict(deliveries);
    EXPECT_TRUE(verdict.isEmpty()) << verdict.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shapes, Receivers,
                         testing::Combine(testing::ValuesIn(shapes),
                                          testing::Values(Source::Link, Source::Replay)),
                         [](const testing::TestParamInfo<std::tuple<Shape, Source>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == Source::Link ? "OverALink" : "InAReplay");
                         });

/// Each moment of \a receiver, delivered whole soon after its first sentence.
QList<Delivery> ownOf(const Receiver &receiver)
{
    QList<Delivery> own;
    for (const Moment &moment : receiver.moments) {
        const double accuracy = qIsNaN(moment.accuracy) ? 10 : moment.accuracy;
        own.append({{moment.places[0].lat, moment.places[0].lon, accuracy, moment.speed, moment.altitude},
                    moment.written + 50ms});
    }
    return own;
}

TEST(ReceiversJudge, FindsWhatASkipperWouldFindWrong)
{
    const Recording recording = ggaStampedASecondLate();
    const QList<Moment> &moments = recording.followed.first().moments;
    const QList<Delivery> own = ownOf(recording.followed.first());
    for (const Source source : {Source::Link, Source::Replay})
        EXPECT_EQ(Judge(recording, source).verdict(own), QString()) << int(source);

    // A moment whose next one tells an altitude that none of the moments up to it told.
    qsizetype before = 5;
    while (std::ranges::any_of(moments.mid(before - 2, 3), [&](const Moment &moment) {
        return moment.altitude == moments[before + 1].altitude;
    }))
        ++before;
    struct Case {
        const char *what;
        std::function<void(QList<Delivery> &)> spoil;
        QStringList kinds;
    };
    const Case cases[] = {
        {"a moment again",
         [](QList<Delivery> &updates) { updates.insert(6, updates[5]); },
         {"repeated or older"}},
        {"a step back",
         [](QList<Delivery> &updates) { updates.swapItemsAt(6, 7); },
         {"missed", "repeated or older"}},
        {"a moment lost", [](QList<Delivery> &updates) { updates.removeAt(10); }, {"missed"}},
        {"elsewhere",
         [](QList<Delivery> &updates) { updates[8].update.latitude += 3 / metresPerDegree; },
         {"missed", "off track"}},
        {"no speed", [](QList<Delivery> &updates) { updates[8].update.speed = qQNaN(); }, {"speed"}},
        {"the next moment's altitude",
         [&](QList<Delivery> &updates) { updates[before].update.altitude = moments[before + 1].altitude; },
         {"altitude"}},
        {"the nominal accuracy",
         [](QList<Delivery> &updates) { updates[8].update.accuracy = 10; },
         {"accuracy"}},
    };
    for (const auto &[what, spoil, kinds] : cases) {
        QList<Delivery> updates = own;
        spoil(updates);
        for (const Source source : {Source::Link, Source::Replay}) {
            Judge judge(recording, source);
            judge.verdict(updates);
            EXPECT_EQ(judge.kinds(), kinds) << what << ", " << int(source);
        }
    }
    QList<Delivery> late = own;
    late[8].heard += 1500ms;
    Judge overALink(recording, Source::Link);
    overALink.verdict(late);
    EXPECT_EQ(overALink.kinds(), QStringList{"late"});
    Judge inAReplay(recording, Source::Replay);
    inAReplay.verdict(late);
    EXPECT_EQ(inAReplay.kinds(), QStringList{"off pace"});
}

TEST(ReceiversJudge, TakesEitherOfTwoReceiversButNotByTurns)
{
    const Recording recording = ggaOnlyBesideRmcOnly();
    const QList<Delivery> first = ownOf(recording.followed[0]);
    const QList<Delivery> second = ownOf(recording.followed[1]);
    // Each alone, or the first and then the second.
    for (const QList<Delivery> &updates : {first, second, first.mid(0, 10) + second.mid(10)})
        EXPECT_EQ(Judge(recording, Source::Link).verdict(updates), QString());
    QList<Delivery> byTurns;
    for (qsizetype i = 0; i < first.size(); ++i)
        byTurns.append(i % 2 ? second[i] : first[i]);
    Judge judge(recording, Source::Link);
    judge.verdict(byTurns);
    EXPECT_EQ(judge.kinds(), QStringList{"by turns"});
}

} // namespace
} // namespace pelorin
