/*
 * Simulates a boat's passage and writes what its NMEA network would carry, together with a track
 * of what each receiver told, against which deliveries can be judged. sail lays out the boat
 * second by second; for each second Writer then calls the shape's method and instrumentsAt, which
 * put timed sentences in lines_ and, for receivers, moments in the tracks; take sorts and merges
 * the sentences into chunks. All chance comes from one Dice, so a draw added or moved alters what
 * is drawn after it for the same seed.
 */
#include "linux/Network.h"

#include "format/Geodesy.h"
#include "linux/Sentences.h"
#include "support/Dice.h"

#include <algorithm>
#include <random>
#include <ranges>

namespace pelorin::network {
namespace {

constexpr double knot = 1852.0 / 3600;
/// A receiver's or an instrument's port: 4800 baud, ten bits a byte.
constexpr double msPerByte = 10 * 1000.0 / 4800;
/// Off the Swedish coast, far from the edges of a minute for the length of any recording.
constexpr LatLon home{57.5, 11.5};
/// Degrees a second.
constexpr double rateOfTurn = 3;

/// The boat at one second.
struct Boat {
    LatLon place;
    double course = 0;
    double knots = 6;
};

/// Steady legs of one to two minutes, with turns between them, at about 6 kn.
QList<Boat> sail(Dice &dice, int seconds)
{
    QList<Boat> boats;
    Boat boat{home, dice.real(0, 360)};
    double turnLeft = 0;
    int legLeft = dice.between(20, 60);
    // Gives states 0 to seconds + 2, a little more than the Writer reads, which stops at seconds -
    // 1.
    for (int second = 0; second <= seconds + 2; ++second) {
        boats.append(boat);
        // A turn of 7 degrees goes 3, 3, 1: the last step takes exactly what is left, so turnLeft
        // reaches 0 and the test for equality below holds. On a leg the turn is 0.
        const double turn = std::clamp(turnLeft, -rateOfTurn, rateOfTurn);
        turnLeft -= turn;
        if (turnLeft == 0 && --legLeft == 0) {
            turnLeft = dice.real(20, 100) * (dice.chance(0.5) ? 1 : -1);
            legLeft = dice.between(60, 120);
        }
        // Moves along the mean course of the second, halfway through its turn. Distances are in
        // nautical miles, so 6 kn gives 6 / 3600 a second.
        boat.place = getLatLonFromDistance(boat.place, boat.course + turn / 2, boat.knots / 3600);
        boat.course = normalizeAngle360(boat.course + turn);
        boat.knots = std::clamp(boat.knots + dice.real(-0.03, 0.03), 5.6, 6.4);
    }
    return boats;
}

/// A receiver on board: where its antenna stands, and how well it sees.
struct Antenna {
    /// Metres to starboard of the plotter's.
    double starboard = 0;
    double height = 3;
    double hdop = 1;
};

/// What a receiver tells of one second, as it writes it.
struct Told {
    // The second that the fix belongs to. It also picks the date of an RMC, while the time field
    // is passed on its own.
    int second = 0;
    LatLon place;
    double knots = 0;
    double course = 0;
    double hdop = 0;
    double altitude = 0;
};

/// What a track keeps of a moment.
struct Kept {
    // False for what the receiver's sentences leave out; keep then stores NaN.
    bool speed = true;
    bool altitude = true;
    bool accuracy = true;
};

QByteArray timeOf(int second, const QByteArray &fraction = {})
{
    return timeField(second) + fraction;
}

/// The tenth second is midnight.
QByteArray dateOf(int second)
{
    return second < 10 ? "050324" : "060324";
}

QByteArray placeOf(const Told &told, int decimals)
{
    return placeFields(told.place.lat, told.place.lon, decimals);
}

/// Without a mode, as NMEA 2.x writes it, where \a mode is empty.
QByteArray rmcOf(const QByteArray &talker, const Told &told, int decimals, const QByteArray &time,
                 const QByteArray &mode)
{
    // The date follows told.second and the time is an argument, so whoever shifts one must shift
    // the other, as yacht does for its repeats. Without a mode the comma before it goes too.
    return sentence(talker + "RMC," + time + ",A," + placeOf(told, decimals) + ',' + number(told.knots) + ','
                    + number(told.course) + ',' + dateOf(told.second) + ",,"
                    + (mode.isEmpty() ? "" : ',' + mode));
}

QByteArray ggaOf(const QByteArray &talker, const Told &told, int decimals, const QByteArray &time,
                 const QByteArray &quality = "1")
{
    return sentence(talker + "GGA," + time + ',' + placeOf(told, decimals) + ',' + quality + ",09,"
                    + number(told.hdop) + ',' + number(told.altitude) + ",M,38.0,M,,");
}

QByteArray gllOf(const QByteArray &talker, const Told &told, int decimals, const QByteArray &time,
                 const QByteArray &mode)
{
    return sentence(talker + "GLL," + placeOf(told, decimals) + ',' + time + ",A"
                    + (mode.isEmpty() ? "" : ',' + mode));
}

QByteArray vtgOf(const QByteArray &talker, const Told &told)
{
    return sentence(talker + "VTG," + number(told.course) + ",T,,M," + number(told.knots) + ",N,"
                    + number(told.knots * 1.852) + ",K,A");
}

QByteArray ais(Dice &dice)
{
    // The 64 characters that an AIS payload may use. sizeof counts the closing null as well, 65,
    // so the last index is 65 - 2 = 63.
    static constexpr char sixBits[] = "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVW`abcdefghijklmnopqrstuvw";
    QByteArray body = "AIVDM,1,1,,";
    body += dice.chance(0.5) ? "A," : "B,";
    for (int i = 0; i < 28; ++i)
        body += sixBits[dice.between(0, int(sizeof sixBits) - 2)];
    body += ",0";
    char sum = 0;
    for (const char byte : body)
        sum ^= byte;
    return '!' + body + '*' + QByteArray(1, sum).toHex().toUpper() + "\r\n";
}

/// How much of the rest of a boat's traffic a network carries.
enum class Traffic { Light, Yacht, Busy };

/// An instrument that talks on every network.
struct Instrument {
    /// How many sentences it writes a second, on each kind of network.
    int rates[3];
    /// In ms, of its first sentence within its second.
    int offset;
    QByteArray (*write)(const Boat &boat, Dice &dice);
};

// Rates are indexed by Traffic, so their order is Light, Yacht, Busy. With rate 5 and offset 40
// the heading goes out at about 40, 240, 440, 640 and 840 ms.
const Instrument instruments[] = {
    {{1, 2, 5},
     40,
     [](const Boat &boat, Dice &dice) {
         return sentence("HEHDT," + number(normalizeAngle360(boat.course + dice.real(-4, 4))) + ",T");
     }},
    {{2, 2, 4},
     90,
     [](const Boat &, Dice &dice) {
         return sentence("IIMWV," + number(dice.real(20, 60)) + ",R," + number(dice.real(10, 16)) + ",N,A");
     }},
    {{1, 1, 2},
     260,
     [](const Boat &, Dice &dice) { return sentence("IIDPT," + number(dice.real(18, 22)) + ",0.5"); }},
    {{0, 1, 1},
     280,
     [](const Boat &, Dice &dice) {
         // Drawn once, so that feet, metres and fathoms agree: 18.288 m is 60 ft and 10 fathoms.
         const double metres = dice.real(18, 22);
         return sentence("IIDBT," + number(metres / 0.3048) + ",f," + number(metres) + ",M,"
                         + number(metres / 1.8288) + ",F");
     }},
    {{0, 1, 1},
     640,
     [](const Boat &boat, Dice &dice) {
         const double knots = boat.knots - dice.real(0, 0.5);
         return sentence("IIVHW,,T," + number(normalizeAngle360(boat.course - 4)) + ",M," + number(knots)
                         + ",N," + number(knots * 1.852) + ",K");
     }},
    {{0, 1, 1}, 900, [](const Boat &, Dice &) { return sentence("IIMTW,14.2,C"); }},
    {{0, 0, 1},
     520,
     [](const Boat &, Dice &) {
         return sentence("ECRMB,A,0.12,L,WP01,WP02,5745.123,N,01155.456,E,12.3,045.0,5.9,V,A");
     }},
    {{0, 0, 1},
     560,
     [](const Boat &, Dice &) { return sentence("ECAPB,A,A,0.12,L,N,V,V,045.0,T,WP02,045.0,T,045.0,T,A"); }},
};

/// What a plotter's receiver writes beside its fix.
const QByteArray satellites[] = {
    sentence("GPGSA,A,3,04,05,09,12,17,20,23,,,,,,1.8,1.0,1.5"),
    sentence("GPGSV,3,1,11,04,45,120,42,05,30,060,40,09,70,300,45,12,15,200,35"),
    sentence("GPGSV,3,2,11,17,25,250,38,20,55,030,44,23,10,330,30,25,05,100,"),
    sentence("GPGSV,3,3,11,28,35,170,41,30,20,280,36,32,08,020,"),
};
const QByteArray route[] = {
    sentence("GPRMB,A,0.12,L,WP01,WP02,5745.123,N,01155.456,E,12.3,045.0,5.9,V,A"),
    sentence("GPAPB,A,A,0.12,L,N,V,V,045.0,T,WP02,045.0,T,045.0,T,A"),
};

/// Writes one shape of network, second after second.
class Writer
{
public:
    // Writes the whole recording while it is constructed. boats_ is drawn from dice_, which must
    // therefore be declared before it.
    Writer(Shape shape, quint32 seed, int seconds)
        : shape_(shape)
        , dice_(seed)
        , boats_(sail(dice_, seconds))
    {
        recording_.tracks = layoutOf(shape).tracks;
        for (int second = 0; second < seconds; ++second) {
            (this->*layoutOf(shape).write)(second);
            instrumentsAt(second);
        }
    }

    Recording take()
    {
        // Sentences were put in by receiver and instrument, not by time. The stable sort keeps
        // those of the same millisecond in the order in which they were put, which the merging
        // below turns into byte order.
        std::ranges::stable_sort(lines_, {}, &Chunk::at);
        // What comes at once is written at once.
        for (const Chunk &line : lines_) {
            if (!recording_.chunks.isEmpty() && recording_.chunks.last().at == line.at)
                recording_.chunks.last().bytes += line.bytes;
            else
                recording_.chunks.append(line);
        }
        // Moves the recording out, so take is good for one call.
        return std::move(recording_);
    }

private:
    /// How a shape is written.
    struct Layout {
        void (Writer::*write)(int second);
        Traffic traffic;
        /// The followed receiver's first.
        QList<Track> tracks;
    };

    static const Layout &layoutOf(Shape shape)
    {
        // Indexed by the value of Shape: the entries must keep the order of the enum. Each track's
        // place in its list is the number that the write method passes to keep.
        static const Layout layouts[] = {
            {&Writer::yacht,
             Traffic::Yacht,
             {{"the plotter's receiver", 2, {{"GP", 3}}},
              {"the instrument bus", 1, {{"II", 3}}},
              {"the second receiver", 4, {{"GP", 5}}}}},
            {&Writer::twins,
             Traffic::Light,
             {{"the first twin", 1, {{"GN", 4}}}, {"the second twin", 1, {{"GN", 4}}}}},
            {&Writer::ggaAhead, Traffic::Light, {{"the receiver", 1, {{"GP", 4}}}}},
            {&Writer::coarseGga,
             Traffic::Light,
             {{"the receiver", 1, {{"GN", 4}}}, {"the instrument's GGA", 1, {{"II", 2}}}}},
            {&Writer::fiveTalkers,
             Traffic::Light,
             {{"the GP receiver", 1, {{"GP", 4}}},
              {"the GL receiver", 1, {{"GL", 4}}},
              {"the GA receiver", 1, {{"GA", 4}}},
              {"the GB receiver", 1, {{"GB", 4}}},
              {"the GN receiver", 1, {{"GN", 4}}}}},
            {&Writer::mixedTalkers, Traffic::Light, {{"the receiver", 1, {{"GN", 4}, {"GP", 5}}}}},
            {&Writer::ggaWithVtg, Traffic::Light, {{"the receiver", 1, {{"GN", 4}}}}},
            {&Writer::rmcOnly, Traffic::Busy, {{"the receiver", 1, {{"GP", 3}}}}},
            {&Writer::demo,
             Traffic::Light,
             {{"the receiver", 1, {{"GN", 4}}}, {"the plotter in demo mode", 1, {{"GP", 3}}}}},
        };
        return layouts[int(shape)];
    }

    void yacht(int second)
    {
        static constexpr Antenna plotter{0, 3.0, 1.0};
        static constexpr Antenna other{-3, 4.0, 0.8};
        if (second % 2 == 0) {
            const Told fix = tell(plotter, second);
            // The moment when the first sentence, the RMC, was out, not the last. The GLL carries
            // the next second's time with this second's place.
            const Millis written =
                send(at(second, 150, 30),
                     {rmcOf("GP", fix, 3, timeOf(second), {}), ggaOf("GP", fix, 3, timeOf(second)),
                      gllOf("GP", fix, 3, timeOf(second + 1), {}), satellites[0], satellites[1],
                      satellites[2], satellites[3], route[0], route[1]});
            keep(0, fix, written);
            plotter_.append({written, fix});
        }
        if (second % 4 == 1) {
            const Told fix = tell(other, second);
            keep(2, fix, send(at(second, 420, 40), {rmcOf("GP", fix, 5, timeOf(second, ".00"), "A")}),
                 {.altitude = false, .accuracy = false});
        }
        // The bus repeats the newest RMC that it has of the plotter, stamped anew by its own clock.
        const Millis repeat = at(second, 650, 250);
        // Searches backwards for the latest fix that was out before the repeat; in odd seconds
        // that is the one of the second before.
        const auto newest = std::ranges::find_if(plotter_ | std::views::reverse,
                                                 [&](const auto &fix) { return fix.first < repeat; });
        if (newest == plotter_.rend())
            return;
        Told repeated = newest->second;
        // Rounds to the nearest second, so the stamp can run ahead: 1650 ms gives 2. Repeats at
        // 900 and 1400 ms both get 1. The place stays that of the older fix.
        repeated.second = int(std::lround(repeat.count() / 1000.0));
        keep(1, repeated, put(repeat, rmcOf("II", repeated, 3, timeOf(repeated.second), "A")),
             {.altitude = false, .accuracy = false});
    }

    void twins(int second)
    {
        static constexpr Antenna twins[] = {{1.5, 3.0, 0.9}, {-1.5, 4.5, 1.4}};
        const Told fixes[] = {tell(twins[0], second), tell(twins[1], second)};
        // The twins swap in about one second of five, never in the first. Only the order changes;
        // keep still gets each twin's own track.
        const int first = second > 0 && dice_.chance(0.2) ? 1 : 0;
        const Millis start = at(second, 120, 20);
        for (const int twin : {first, 1 - first}) {
            const Millis lag = twin == first ? 0ms : 12ms;
            const QByteArray time = timeOf(second);
            keep(twin, fixes[twin], put(start + lag, rmcOf("GN", fixes[twin], 4, time, "A")));
            put(start + 150ms + lag, ggaOf("GN", fixes[twin], 4, time));
        }
    }

    void ggaAhead(int second)
    {
        const Told fix = tell({0, 2.5, 1.1}, second);
        keep(0, fix,
             send(at(second, 100, 20),
                  {rmcOf("GP", fix, 4, timeOf(second), "A"), ggaOf("GP", fix, 4, timeOf(second + 1))}));
    }

    void coarseGga(int second)
    {
        const Told fix = tell({0, 2.5, 0.9}, second);
        Told coarse = tell({4, 90, 3}, second);
        // Fixed figures replace the drawn ones, so the track keeps 90 m of altitude and an
        // accuracy of 6 * 3 = 18 m. The speed is left out below, since a GGA has none.
        coarse.altitude = 90;
        coarse.hdop = 3;
        const QByteArray time = timeOf(second);
        const Millis start = at(second, 100, 20);
        keep(0, fix, put(start, rmcOf("GN", fix, 4, time, "A")));
        keep(1, coarse, put(start + 60ms, ggaOf("II", coarse, 2, time)), {.speed = false});
        put(start + 150ms, ggaOf("GN", fix, 4, time));
    }

    void fiveTalkers(int second)
    {
        static constexpr const char *talkers[] = {"GP", "GL", "GA", "GB", "GN"};
        const Millis start = at(second, 100, 20);
        for (int receiver = 0; receiver < 5; ++receiver) {
            // The antennas stand at -6, -3, 0, 3 and 6 m. RMCs leave 0 to 40 ms after start and
            // GGAs 150 to 190 ms, so no GGA comes before the last RMC.
            const Told fix = tell({(receiver - 2) * 3.0, 2.5 + 0.4 * receiver, 0.8 + 0.1 * receiver}, second);
            const Millis lag = receiver * 10ms;
            keep(receiver, fix, put(start + lag, rmcOf(talkers[receiver], fix, 4, timeOf(second), "A")));
            put(start + 150ms + lag, ggaOf(talkers[receiver], fix, 4, timeOf(second)));
        }
    }

    void mixedTalkers(int second)
    {
        const Told fix = tell({0, 2.5, 1.0}, second);
        const QByteArray rmc = rmcOf("GN", fix, 4, timeOf(second), "A");
        const QByteArray gga = ggaOf("GP", fix, 5, timeOf(second));
        keep(0, fix, send(at(second, 100, 20), dice_.chance(0.5) ? QList{gga, rmc} : QList{rmc, gga}));
    }

    void ggaWithVtg(int second)
    {
        const Told fix = tell({0, 2.5, 1.0}, second);
        // The VTG has no time of its own; only the GGA ahead of it ties its speed and course to a
        // second.
        keep(0, fix, send(at(second, 100, 20), {ggaOf("GN", fix, 4, timeOf(second)), vtgOf("GN", fix)}));
    }

    void rmcOnly(int second)
    {
        const Told fix = tell({0, 2.5, 1.0}, second);
        keep(0, fix, send(at(second, 100, 20), {rmcOf("GP", fix, 3, timeOf(second), {})}),
             {.altitude = false, .accuracy = false});
    }

    /// Every way of writing a simulated fix, in either order, and the receiver after it.
    void demo(int second)
    {
        Told shown = tell({0, 10, 1.0}, second);
        // Starts 18 nautical miles north of home, three hours' sail at 6 kn, so shorter recordings
        // cannot confuse the two places.
        shown.place = {home.lat + 0.3 + second * 1e-5, home.lon - 0.4};
        const QByteArray time = timeOf(second);
        const QByteArray mode = dice_.chance(0.5) ? "S" : "M";
        const QByteArray quality = dice_.chance(0.5) ? "8" : "7";
        const QByteArray gga = ggaOf("GP", shown, 3, time, quality);
        // In the second way the RMC has no mode, and only the quality in the GGA marks the fix as
        // simulated. Mode and quality are drawn apart, so S may come with 7.
        const QList<QByteArray> ways[] = {
            {rmcOf("GP", shown, 3, time, mode), gga}, {rmcOf("GP", shown, 3, time, {}), gga},
            {gllOf("GP", shown, 3, time, mode), gga}, {rmcOf("GP", shown, 3, time, mode)},
            {gllOf("GP", shown, 3, time, mode)},      {gga},
        };
        QList<QByteArray> shownWay = ways[dice_.between(0, int(std::size(ways)) - 1)];
        if (dice_.chance(0.5))
            std::ranges::reverse(shownWay);
        keep(1, shown, send(at(second, 60, 20), shownWay));

        const Told fix = tell({0, 2.5, 1.0}, second);
        keep(0, fix, send(at(second, 500, 20), {rmcOf("GN", fix, 4, time, "A"), ggaOf("GN", fix, 4, time)}));
    }

    void instrumentsAt(int second)
    {
        const Traffic traffic = layoutOf(shape_).traffic;
        const Boat &boat = boats_[second];
        for (const Instrument &instrument : instruments) {
            const int rate = instrument.rates[int(traffic)];
            for (int i = 0; i < rate; ++i)
                put(at(second, instrument.offset + i * 1000 / rate, 15), instrument.write(boat, dice_));
        }
        const int vessels = traffic == Traffic::Light ? 1 : traffic == Traffic::Yacht ? 2 : 6;
        for (int vessel = 0; vessel < vessels; ++vessel) {
            // Drawn for each vessel, so a busy second carries up to 6 and on average 3.6 reports,
            // at 20 to 980 ms.
            if (dice_.chance(0.6))
                put(at(second, 500, 480), ais(dice_));
        }
    }

    /// Within \a second, about \a offset ms into it.
    Millis at(int second, int offset, int jitter)
    {
        // Offsets exceed their jitter in every call, so no moment falls before its second: 40 and
        // 15 give 25 to 55 ms.
        return Millis(second * 1000 + offset + dice_.between(-jitter, jitter));
    }

    Millis put(Millis at, const QByteArray &sentence)
    {
        lines_.append({at, sentence});
        return at;
    }

    /// Writes \a sentences one after another from \a start, each on the link once its last byte is out
    /// of the port; gives when the first was.
    Millis send(Millis start, const QList<QByteArray> &sentences)
    {
        double at = double(start.count());
        std::optional<Millis> first;
        for (const QByteArray &sentence : sentences) {
            // 60 bytes take 125 ms and 61 take 127.08. The sum stays a double and is cut to whole
            // ms only for each sentence, so the lost fractions do not add up.
            at += double(sentence.size()) * msPerByte;
            const Millis written = put(Millis(qint64(at)), sentence);
            first = first.value_or(written);
        }
        return first.value_or(start);
    }

    Told tell(const Antenna &antenna, int second)
    {
        // second must lie within boats_. Each call draws three numbers, in the order of the
        // fields, so two calls for one second tell different figures; sentences of the same fix
        // must share one Told.
        const Boat &boat = boats_[second];
        // A negative starboard is to port: -3 on course 90 gives a bearing of 0 and 3 / 1852
        // nautical miles.
        const double side = antenna.starboard < 0 ? -90 : 90;
        return {
            .second = second,
            .place =
                getLatLonFromDistance(boat.place, boat.course + side, std::abs(antenna.starboard) / 1852),
            .knots = tenths(boat.knots + dice_.real(-0.1, 0.1)),
            .course = tenths(boat.course),
            .hdop = tenths(antenna.hdop + dice_.real(0, 0.4)),
            .altitude = tenths(antenna.height + dice_.real(-1.5, 1.5)),
        };
    }

    // track is the index in the shape's layout. The place goes in unrounded, while 6 kn becomes
    // 3.09 m/s and an HDOP of 1.4 an accuracy of 8.4 m.
    void keep(int track, const Told &told, Millis written, Kept kept = {})
    {
        recording_.tracks[track].moments.append({
            .second = told.second,
            .latitude = told.place.lat,
            .longitude = told.place.lon,
            .speed = kept.speed ? told.knots * knot : qQNaN(),
            .course = told.course,
            .altitude = kept.altitude ? told.altitude : qQNaN(),
            .accuracy = kept.accuracy ? 6 * told.hdop : qQNaN(),
            .written = written,
        });
    }

    Shape shape_;
    Dice dice_;
    QList<Boat> boats_;
    Recording recording_;
    QList<Chunk> lines_;
    /// The plotter's fixes, as they were written.
    QList<std::pair<Millis, Told>> plotter_;
};

} // namespace

const char *nameOf(Shape shape)
{
    // In the order of the enum, as the value is the index.
    static constexpr const char *names[] = {"Yacht",      "Twins",       "GgaAhead",
                                            "CoarseGga",  "FiveTalkers", "MixedTalkers",
                                            "GgaWithVtg", "RmcOnly",     "Demo"};
    return names[int(shape)];
}

double Track::rounding() const
{
    // Half a unit in the last decimal of the coarsest way: 4 and 5 decimals give 0.00005. Needs at
    // least one way, as the minimum of an empty list is undefined.
    return 0.5 * std::pow(10, -std::ranges::min(ways, {}, &Way::decimals).decimals);
}

QByteArray Recording::bytes() const
{
    QByteArray bytes;
    for (const Chunk &chunk : chunks)
        bytes += chunk.bytes;
    return bytes;
}

Recording record(Shape shape, quint32 seed, int seconds)
{
    // With 0 seconds the recording has its tracks, but no moments or chunks.
    return Writer(shape, seed, seconds).take();
}

} // namespace pelorin::network
