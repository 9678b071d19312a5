// A receiver on the boat's network that sends all the nonsense that a checksum lets through, beside
// a sound one that must still be followed.

#include "Trial.h"
#include "drive/device/VirtualClock.h"
#include "linux/Network.h"
#include "linux/Sentences.h"
#include "platform/linux/location/LocationSource.h"
#include "platform/linux/location/NmeaReading.h"
#include "platform/linux/location/SocketLocation.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <map>

namespace pelorin {
namespace {

using Place = std::pair<double, double>;

/// A line of a stream, and the place that the reading must make of it, if any.
struct Line {
    QByteArray bytes;
    std::optional<Place> place;
};

/// Whether \a update is a fix that a boat could have.
bool isPossible(const LocationUpdate &update)
{
    return qIsFinite(update.latitude) && qIsFinite(update.longitude) && std::abs(update.latitude) <= 90
           && std::abs(update.longitude) <= 180 && qIsFinite(update.accuracy) && update.accuracy > 0
           && !qIsInf(update.speed) && !qIsInf(update.altitude);
}

class HostileReceiver
{
public:
    enum class Clock {
        Sound,
        Stuck,
        Empty,
        Backwards,
        /// Steps back 18 s every 40 fixes and runs on, as a receiver does that learns the offset of GPS
        /// time to UTC.
        SteppingBack,
        /// Stalls for 10 to 20 fixes every 40 while the boat moves on, and then gives the right time again.
        Stalling,
    };

    /// How the sound receiver writes its fixes.
    enum class Style {
        /// GNRMC and GNGGA with four decimals of a minute.
        Plain,
        /// GNRMC with four decimals and GPGGA with five, either first.
        Mixed,
        /// GNGGA with four decimals and GNVTG after it, without RMC.
        GgaWithVtg,
    };

    /// The sound receiver's fix for one second.
    struct SoundFix : Line {
        /// Its first sentence alone.
        QByteArray first;
        /// As the reading makes it of the GGA, which differs from that of the second before.
        double altitude;
        /// Each place that it writes; until two ways of writing are known to be one receiver, a position
        /// may come at the coarser of them.
        QList<Place> places;
    };

    /// In m/s, as the sound receiver makes way.
    static constexpr double speed = 6 * 1852 / 3600.0;
    /// Of its moments written in two ways, how many may come apart after it wrote them in another way: its
    /// two ways must have given moments alike, each after the last in which the other's kind was its own.
    static constexpr int momentsToLearn = 4;
    /// How many fixes a clock that steps back or stalls gives between the starts of two steps or stalls.
    static constexpr int stepEvery = 40;

    explicit HostileReceiver(quint32 seed)
        : dice_(seed)
    {}

    /// The sound receiver's fix for \a second: without a tag block, making way to the north-east at
    /// 6 kn, with an altitude that rises a metre each second and falls back every hundred.
    SoundFix soundFix(int second, Clock clock, Style style = Style::Plain) const
    {
        const double lat = 57.1 + second * 1e-5, lon = 11.2 + second * 1e-5;
        const QByteArray time = timeOf(second, clock);
        const QByteArray rmc =
            sentence("GNRMC," + time + ",A," + placeFields(lat, lon, 4) + ",6.0,45.0,050324,,,A");
        const auto gga = [&](const QByteArray &talker, int decimals) {
            return sentence(talker + "GGA," + time + ',' + placeFields(lat, lon, decimals) + ",1,09,0.9,"
                            + QByteArray::number(second % 100) + ".5,M,38.0,M,,");
        };
        const QByteArray vtg = sentence("GNVTG,45.0,T,,M,6.0,N,11.1,K,A");
        const bool isTurned = second % 2 == 1;
        const auto either = [&](const QByteArray &one, const QByteArray &other) {
            return isTurned ? std::pair{other, other + one} : std::pair{one, one + other};
        };
        const auto [first, bytes] = style == Style::Plain   ? std::pair{rmc, rmc + gga("GN", 4)}
                                    : style == Style::Mixed ? either(rmc, gga("GP", 5))
                                                            : std::pair{gga("GN", 4), gga("GN", 4) + vtg};
        // As the reading makes it, to the last bit: at the finest of its places, that of its GGA.
        const auto placeOf = [](const QByteArray &sentence) {
            const LocationUpdate update = NmeaReading::decode(sentence).value().update;
            return Place{update.latitude, update.longitude};
        };
        const QByteArray finest = style == Style::Mixed ? gga("GP", 5) : gga("GN", 4);
        const LocationUpdate update = NmeaReading::decode(finest).value().update;
        return {{bytes, placeOf(finest)}, first, update.altitude, {placeOf(finest), placeOf(gga("GN", 4))}};
    }

    /// A plotter in demo mode, its boat sailing elsewhere: as it writes its sentences itself, or as a
    /// server writes those of a receiver that it speaks to in its own language, an RMC without a mode
    /// beside a GGA that tells.
    Line demo(int second)
    {
        const QByteArray time = timeField(second);
        // Not written as the sound receiver writes.
        const QByteArray place = placeFields(dice_.real(0, 80), dice_.real(0, 170), dice_.between(2, 3));
        const QByteArray talker = dice_.pick(talkers);
        const QByteArray mode = dice_.chance(0.5) ? "S" : "M";
        const QByteArray quality = dice_.chance(0.5) ? "8" : "7";
        const QByteArray gga =
            sentence(talker + "GGA," + time + ',' + place + ',' + quality + ",08,1.0,10.0,M,35.0,M,,");
        switch (dice_.between(0, 3)) {
        case 0:
            return {sentence(talker + "RMC," + time + ",A," + place + ",5.0,90.0,050324,,," + mode), {}};
        case 1:
            return {sentence(talker + "GLL," + place + ',' + time + ",A," + mode), {}};
        case 2:
            return {gga, {}};
        default: {
            const QByteArray rmc = sentence(talker + "RMC," + time + ",A," + place + ",5.0,90.0,050324,,");
            return {dice_.chance(0.5) ? rmc + gga : gga + rmc, {}};
        }
        }
    }

    /// The time that the sound receiver gives at \a second, \a offset seconds off where it has one.
    static QByteArray timeOf(int second, Clock clock, int offset = 0)
    {
        switch (clock) {
        case Clock::Sound:
            return timeField(second + offset);
        case Clock::Stuck:
            return QTime(12, 0).addSecs(offset).toString("hhmmss").toLatin1();
        case Clock::Empty:
            return offset ? timeField(second + offset) : QByteArray();
        case Clock::Backwards:
            return timeField(-second + offset);
        case Clock::SteppingBack:
            return timeField(second - second / stepEvery * 18 + offset);
        case Clock::Stalling: {
            const int stall = 10 + second / stepEvery % 11;
            const int stalled = second - second % stepEvery;
            return timeField((second < stalled + stall ? stalled : second) + offset);
        }
        }
        return {};
    }

    /// A lone RMC of the sound receiver or of another, at a far place, stamped far ahead of the sound
    /// receiver's time at \a second or behind it.
    Line stray(int second, Clock clock)
    {
        const int offset = dice_.chance(0.5)   ? dice_.between(3, 59)
                           : dice_.chance(0.3) ? -dice_.between(3, 59)
                                               : dice_.between(61, 7200) * (dice_.chance(0.5) ? 1 : -1);
        const QByteArray place = placeFields(58.1 + second * 1e-5, 12.2 + second * 1e-5, 4);
        return {sentence(QByteArray(dice_.chance(0.5) ? "GN" : "II") + "RMC," + timeOf(second, clock, offset)
                         + ",A," + place + ",6.0,45.0,050324,,,A"),
                {}};
    }

    /// Anything that a network might carry around \a second of the sound receiver's clock; a true fix
    /// among it is of another receiver.
    Line noise(int second)
    {
        switch (dice_.between(0, 10)) {
        case 10:
            return demo(second + dice_.between(-2, 1));
        case 0: {
            const QByteArray kind = dice_.pick(others);
            // A VTG of the sound receiver's talker just before its fix could be its own.
            const QByteArray talker =
                kind == "VTG," ? dice_.pick(vtgTalkers_) : QByteArray(dice_.pick(talkers));
            return {sentence(talker + kind + nonsense(dice_.between(0, 20))), {}};
        }
        case 1:
            return {QByteArray(dice_.pick(otherLines)), {}};
        case 2: {
            // Damaged on the way.
            QByteArray line = positionSentence(second).bytes;
            line[dice_.between(int(line.indexOf('$')) + 1, int(line.size()) - 6)] ^=
                char(dice_.between(1, 15));
            return {line, {}};
        }
        default:
            return positionSentence(second);
        }
    }

    /// Many bytes without a line ending, then one.
    QByteArray longLine(qsizetype size)
    {
        static constexpr char bytes[] = "$*,.\\!0123456789ANSEWVGPRMC \x01\x7f\x80\xff";
        QByteArray line(size, '\0');
        for (char &byte : line)
            byte = bytes[dice_.between(0, int(sizeof bytes) - 1)];
        return line + "\r\n";
    }

    /// Has no true fix of the noise written in one of \a ways without a tag block, as the sound receivers
    /// write theirs, so that none could be told from theirs.
    void avoid(const QList<network::Way> &ways)
    {
        ways_ = ways;
        vtgTalkers_.removeIf([&](const QByteArray &talker) {
            return std::ranges::any_of(ways, [&](const network::Way &way) { return way.talker == talker; });
        });
    }

    trial::Dice &dice() { return dice_; }
    /// How many true fixes have been made on a clock far off the sound one, or maybe so.
    int farClocks() const { return farClocks_; }

private:
    static constexpr const char *talkers[] = {"GP", "GN", "GL", "GA", "GB", "GQ", "BD",
                                              "II", "IN", "EC", "YX", "ZZ", "00"};
    static constexpr const char *otherTalkers[] = {"GP", "GL", "GA", "GB", "GQ",
                                                   "BD", "II", "IN", "EC", "YX"};
    static constexpr const char *others[] = {"VTG,", "GSA,", "GSV,", "ZDA,", "HDT,", "MWV,", "DPT,", "TXT,"};
    static constexpr const char *otherLines[] = {
        "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n",
        "$PGRMC,120000,A,3730.000,N,02315.000,E,10.0,90.0,050324,,,A*6F\r\n",
        "\r\n",
        "$\r\n",
        "*\r\n",
        "$GPRMC,120000,A,3730.000,N,02315.000,E,10.0,90.0,050324,,,A\r\n",
    };
    static constexpr const char *nonsenses[] = {
        "",     "1e3",     "-5", "nan", "inf",       "-inf",       "1e400",     "99999999999999999999",
        "0x10", "12.3.4",  "A",  " ",   "-0",        "V",          "N",         "E",
        "W",    "S",       "0",  "6",   "3799.9999", "-3754.0000", "8960.0000", "+12",
        "1;2",  "\\s:x\\", "!",
    };
    static constexpr const char *badTimes[] = {"", "1e5", "996000", "250000", "12000x", "-12000", " 120000"};
    static constexpr const char *badLatitudes[] = {
        "1e3", "-3754.0000", "3799.9999", "9000.0001", "+3730.000", "3730.0.0", " 3730.000", "3730.000 ",
        "",    "nan",        "0x3730",    "9100.000",  "037300.00", "3",        ".5",        "3730.-5"};
    static constexpr const char *badLongitudes[] = {"1e3",      "-02315.000", "17960.0000", "18000.001",
                                                    "+2315.00", "2315.0.0",   "",           "inf",
                                                    "0231500",  "18100",      "02359.9.9",  "2"};

    QByteArray nonsense(int fields)
    {
        QByteArray text;
        for (int field = 0; field < fields; ++field)
            text += (field ? "," : "") + QByteArray(dice_.pick(nonsenses));
        return text;
    }

    QByteArray angle(int mostDegrees, int degreeDigits)
    {
        const int degrees = dice_.between(0, mostDegrees);
        const int decimals = dice_.between(0, 6);
        const double scale = std::pow(10, decimals);
        const double minutes = degrees == mostDegrees ? 0 : std::floor(dice_.real(0, 60) * scale) / scale;
        return QByteArray::number(degrees).rightJustified(degreeDigits, '0')
               + (decimals ? QByteArray::number(minutes, 'f', decimals).rightJustified(3 + decimals, '0')
                           : QByteArray::number(int(minutes)).rightJustified(2, '0'));
    }

    /// Of fields "ddmm.mm,N,dddmm.mm,E".
    static Place placeOf(const QList<QByteArray> &fields)
    {
        const auto degrees = [](const QByteArray &field, const QByteArray &hemisphere) {
            const double number = field.toDouble();
            const double whole = std::floor(number / 100);
            return (whole + (number - whole * 100) / 60) * (hemisphere == "S" || hemisphere == "W" ? -1 : 1);
        };
        return {degrees(fields[0], fields[1]), degrees(fields[2], fields[3])};
    }

    /// An RMC, GGA or GLL, a true fix or spoilt in one or more of the fields that make it one.
    Line positionSentence(int second)
    {
        const bool isTrue = dice_.chance(0.4);
        int spoilt = 0;
        // Spoils a field with the chance that leaves one spoilt at least.
        const auto choose = [&](const QByteArray &good, const char *const *bad, int badCount, double chance) {
            if (isTrue || !dice_.chance(chance))
                return good;
            ++spoilt;
            return QByteArray(bad[dice_.between(0, badCount - 1)]);
        };
        const auto spoil = [&](const QByteArray &good, const auto &bad, double chance = 0.3) {
            return choose(good, std::data(bad), int(std::size(bad)), chance);
        };
        static constexpr const char *badLatHemispheres[] = {"", "n", "X", "NS", "E", "W", "0"};
        static constexpr const char *badLonHemispheres[] = {"", "e", "X", "EW", "N", "S", "0"};
        static constexpr const char *badStatus[] = {"V", "", "a", "AV", "1"};
        static constexpr const char *badModes[] = {"N", "E", "S", "M"};
        static constexpr const char *badQualities[] = {"0", "6", "", "x", "12", "-1", "7", "8"};
        static constexpr const char *goodModes[] = {"A", "D", "F", "R", "P"};
        static constexpr const char *goodQualities[] = {"1", "2", "3", "4", "5"};

        for (;;) {
            spoilt = 0;
            const QByteArray talker = dice_.pick(talkers);
            // A tag block that names no source tells nothing apart.
            const QByteArray source = "x" + nonsense(1).replace(',', 'x');
            const QByteArray tag = dice_.chance(0.1)   ? "\\s:" + source + ",c:1*00\\"
                                   : dice_.chance(0.1) ? "\\c:1,s:" + source + "*00\\"
                                                       : "";
            const QByteArray latitude = spoil(angle(90, 2), badLatitudes);
            const QByteArray longitude = spoil(angle(180, 3), badLongitudes);
            const QByteArray place = latitude + ',' + spoil(dice_.chance(0.5) ? "N" : "S", badLatHemispheres)
                                     + ',' + longitude + ','
                                     + spoil(dice_.chance(0.5) ? "E" : "W", badLonHemispheres);
            // The time of a true fix is that of a clock a little off the sound one, now and then that
            // of one far off.
            const QByteArray time = dice_.chance(0.3) ? QByteArray(dice_.pick(badTimes))
                                    : !isTrue || (dice_.chance(0.005) && ++farClocks_)
                                        ? timeField(dice_.between(-100000, 100000))
                                        : timeField(second + dice_.between(-2, 1));
            QByteArray body;
            switch (dice_.between(0, 2)) {
            case 0:
                body = "RMC," + time + ',' + spoil("A", badStatus) + ',' + place + ',' + nonsense(5) + ','
                       + spoil(dice_.chance(0.3) ? "" : dice_.pick(goodModes), badModes);
                break;
            case 1:
                body = "GGA," + time + ',' + place + ',' + spoil(dice_.pick(goodQualities), badQualities)
                       + ',' + nonsense(8);
                break;
            default:
                body = "GLL," + place + ',' + time + ',' + spoil("A", badStatus) + ','
                       + spoil(dice_.pick(goodModes), badModes);
                break;
            }
            if (!isTrue && spoilt == 0)
                continue;
            // Alike to the sound receiver in one of its ways, it could not be told apart from it, and a
            // simulated one would spoil that moment.
            const auto hasDecimals = [](const QByteArray &angle, int decimals) {
                return angle.contains('.') && angle.size() - angle.indexOf('.') == decimals + 1;
            };
            const bool isAlike = tag.isEmpty() && std::ranges::any_of(ways_, [&](const network::Way &way) {
                                     return talker == way.talker && hasDecimals(latitude, way.decimals)
                                            && hasDecimals(longitude, way.decimals);
                                 });
            if (isAlike)
                continue;
            std::optional<Place> where;
            if (isTrue)
                where = placeOf(place.split(','));
            return {tag + sentence(talker + body), where};
        }
    }

    trial::Dice dice_;
    int farClocks_ = 0;
    QList<network::Way> ways_{{"GN", 4}, {"GP", 5}};
    QList<QByteArray> vtgTalkers_{std::begin(otherTalkers), std::end(otherTalkers)};
};

TEST(HostileReceiver, EveryFixThatTheReadingGivesIsTheSoundReceiversAndNoneIsMissed)
{
    HostileReceiver receiver(trial::seed());
    const int lines = trial::size(20000, 1000000);
    QByteArray stream;
    QList<Place> expected;
    /// Of the sound receiver's first moments written in two ways, before the reading has seen that the two
    /// are one: either way's place may come, or both.
    QList<Place> learning;
    /// The altitude of each of the sound receiver's fixes.
    QHash<Place, double> sound;
    for (int line = 0; line < lines; ++line) {
        const int second = line / 50;
        const auto style = HostileReceiver::Style(second / 20 % 3);
        if (line % 50 == 0) {
            const HostileReceiver::SoundFix fix =
                receiver.soundFix(second, HostileReceiver::Clock::Sound, style);
            stream += fix.bytes;
            if (style == HostileReceiver::Style::Mixed && second % 20 < HostileReceiver::momentsToLearn) {
                learning += fix.places;
                continue;
            }
            sound.insert(*fix.place, fix.altitude);
            expected += *fix.place;
        } else {
            // A true fix among the noise is another receiver's, far from the sound one.
            stream += receiver.noise(line / 50).bytes;
        }
        if (receiver.dice().chance(0.001))
            stream += receiver.longLine(receiver.dice().between(100, 100000));
    }
    NmeaReading reading;
    QList<Place> found;
    const auto take = [&](const QList<NmeaReading::Fix> &fixes) {
        for (const NmeaReading::Fix &fix : fixes) {
            ASSERT_TRUE(isPossible(fix.update)) << fix.update.latitude << ' ' << fix.update.longitude;
            const Place place{fix.update.latitude, fix.update.longitude};
            found.append(place);
            // Heard whole, whichever of its ways it writes.
            if (sound.contains(place)) {
                ASSERT_NEAR(fix.update.speed, HostileReceiver::speed, 1e-9) << found.size();
                ASSERT_EQ(fix.update.altitude, sound[place]) << found.size();
                ASSERT_EQ(fix.update.accuracy, 2 * 3 * 0.9) << found.size();
            }
        }
    };
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype size = receiver.dice().between(1, 3000);
        take(reading.feed(stream.mid(at, size)));
        at += size;
    }
    take(reading.finish());
    // Each fix found is one of the sound receiver's, and each of those is found.
    const auto multisetOf = [](const QList<Place> &places) {
        std::multimap<double, double> set;
        for (const auto &[lat, lon] : places)
            set.emplace(lat, lon);
        return set;
    };
    std::multimap<double, double> unfound = multisetOf(expected), maybe = multisetOf(learning);
    const auto takeFrom = [](std::multimap<double, double> &set, double lat, double lon) {
        auto match = set.lower_bound(lat - 1e-9);
        while (match != set.end() && match->first <= lat + 1e-9 && std::abs(match->second - lon) > 1e-9)
            ++match;
        if (match == set.end() || match->first > lat + 1e-9)
            return false;
        set.erase(match);
        return true;
    };
    for (const auto &[lat, lon] : std::as_const(found))
        ASSERT_TRUE(takeFrom(unfound, lat, lon) || takeFrom(maybe, lat, lon)) << lat << ' ' << lon;
    EXPECT_TRUE(unfound.empty()) << unfound.size() << " not found";
    trial::report("hostile receiver decoded", QString("%1 lines, %2 fixes").arg(lines).arg(found.size()));
}

struct HostileLink : testing::Test {
    void pass(Millis time)
    {
        const Millis end = clock.sinceLaunch() + time;
        while (clock.step(end)) {
        }
    }

    /// The first of \a updates that is not one of the sound receiver's.
    QString strayOf(const QList<LocationUpdate> &updates) const
    {
        for (qsizetype i = 0; i < updates.size(); ++i) {
            if (!soundPlaces.contains(Place{updates[i].latitude, updates[i].longitude}))
                return QString("update %1 of %2 at %3 %4")
                    .arg(i)
                    .arg(updates.size())
                    .arg(updates[i].latitude, 0, 'f', 7)
                    .arg(updates[i].longitude, 0, 'f', 7);
        }
        return {};
    }

    /// Whether every update so far is one of the sound receiver's.
    bool isFollowed() const
    {
        return std::ranges::all_of(updates, [&](const LocationUpdate &update) {
            return isPossible(update) && soundPlaces.contains(Place{update.latitude, update.longitude});
        });
    }

    HostileReceiver receiver{trial::seed()};
    drive::VirtualClock clock{QDateTime::fromSecsSinceEpoch(0), 1};
    QList<LocationUpdate> updates;
    QSet<Place> soundPlaces;
};

TEST_F(HostileLink, ASoundReceiverIsFollowedThroughNonsenseFloodsAndDrops)
{
    /// As much as eventually() waits between two looks.
    constexpr Millis eventuallyStep = 10ms;
    QTcpServer plotter;
    ASSERT_TRUE(plotter.listen(QHostAddress::LocalHost));
    const auto service = LocationSource::parse(QString("nmea:127.0.0.1:%1").arg(plotter.serverPort()))
                             .value()
                             .makeService(clock);
    const auto reader = service->read(0ms, [&](const LocationUpdate &update) { updates.append(update); });

    const int seconds = trial::size(300, 5000);
    const qsizetype flood = trial::size(1 << 20, 16 << 20);
    QTcpSocket *link = nullptr;
    int drops = 0;
    int secondsOnLink = 0;
    auto styleOnLink = HostileReceiver::Style::Plain;
    for (int second = 0; second < seconds; ++second) {
        const auto clockKind = HostileReceiver::Clock(second / 100 % 3);
        const auto style = HostileReceiver::Style(second / 20 % 3);
        const HostileReceiver::SoundFix sound = receiver.soundFix(second, clockKind, style);
        for (const Place &place : sound.places)
            soundPlaces.insert(place);
        if (link && receiver.dice().chance(0.03)) {
            link->abort();
            link = nullptr;
            ++drops;
        }
        QByteArray bytes;
        const bool isNew = !link;
        secondsOnLink = isNew ? 0 : secondsOnLink + 1;
        if (isNew)
            styleOnLink = style;
        // Until its two ways of writing have given moments alike, a receiver written in both is two to the
        // reading, and a position may come at the coarser place, without the other's values; one of them
        // may be followed, and where the receiver writes otherwise after a while, its other way is followed
        // once it has told more three times. The first moment on a link, which is heard twice, may come as
        // its first sentence alone.
        const bool isLearningOnLink =
            styleOnLink == HostileReceiver::Style::Mixed && secondsOnLink < HostileReceiver::momentsToLearn;
        const bool isLearning =
            isNew || isLearningOnLink
            || (style == HostileReceiver::Style::Mixed && second % 20 < HostileReceiver::momentsToLearn);
        if (!link) {
            ASSERT_TRUE(eventually([&] { return pass(100ms), plotter.hasPendingConnections(); })) << second;
            link = plotter.nextPendingConnection();
            // What comes first on a connection is followed, unless it is a demo. The sound receiver's
            // first sentence alone, which lacks the altitude or the speed, so that what is delivered of
            // it cannot be taken for the whole fix below.
            for (int line = receiver.dice().between(0, 2); line > 0; --line)
                bytes += receiver.demo(second).bytes;
            bytes += sound.first;
        }
        for (int line = receiver.dice().between(0, 20); line > 0; --line)
            bytes += receiver.noise(second).bytes;
        if (receiver.dice().chance(0.02))
            bytes += receiver.longLine(flood);
        if (receiver.dice().chance(0.02)) {
            for (int line = 0; line < 5000; ++line)
                bytes += receiver.noise(second).bytes;
        }
        bytes += sound.bytes;
        for (int line = receiver.dice().between(0, 20); line > 0; --line)
            bytes += receiver.noise(second).bytes;
        link->write(bytes);
        // Waits for the last sentence of the fix: read after the next second began, it would be a
        // moment of its own on a stuck clock, and the next fix a second position for that moment. A
        // moment that the link holds is given a short wait after it began; the clock steps no faster
        // than real time here, so that a link that is only slow under load is not taken for a quiet one.
        Millis waited{};
        ASSERT_TRUE(eventually([&] {
            pass(eventuallyStep);
            waited += eventuallyStep;
            if (updates.isEmpty())
                return false;
            // Where the way followed falls silent, the other is followed after the moments that it takes:
            // none may come of this one, however long the wait for it.
            const Place last{updates.last().latitude, updates.last().longitude};
            if (isLearningOnLink && !isNew && soundPlaces.contains(last) && waited > NmeaReading::longestWait)
                return true;
            return sound.places.contains(last)
                   && (isLearning
                       || (updates.last().altitude == sound.altitude
                           && std::abs(updates.last().speed - HostileReceiver::speed) < 1e-9));
        })) << "second "
            << second << " of a " << int(clockKind) << " clock, written in the way " << int(style) << ", "
            << (updates.isEmpty() ? QString("no update")
                                  : QString("the last update at %1 %2, %3 m up at %4 m/s, of %5")
                                        .arg(updates.last().latitude, 0, 'f', 7)
                                        .arg(updates.last().longitude, 0, 'f', 7)
                                        .arg(updates.last().altitude)
                                        .arg(updates.last().speed)
                                        .arg(updates.size()))
                   .toStdString()
            << (isNew ? ", on a new link" : "") << "; " << bytes.size() << " bytes";
        ASSERT_TRUE(isFollowed()) << "second " << second;
        pass(1s);
    }
    trial::report("hostile receiver on a link",
                  QString("%1 s, %2 updates, %3 drops").arg(seconds).arg(updates.size()).arg(drops));
}

TEST_F(HostileLink, AReplayFollowsTheSoundReceiverAtThePaceOfItsClock)
{
    // By turns a stretch of each clock, with now and then a lone stray time. Played at once, the
    // stretch of a full trial would hold the app for a second.
    const int seconds = trial::size(1200, 20000);
    const int stretch = trial::size(100, 1000);
    QByteArray log;
    int strays = 0;
    for (int second = 0; second < seconds; ++second) {
        const auto clockKind = HostileReceiver::Clock(second / stretch % 6);
        const HostileReceiver::SoundFix sound =
            receiver.soundFix(second, clockKind, HostileReceiver::Style(second / 20 % 3));
        for (const Place &place : sound.places)
            soundPlaces.insert(place);
        if (second > 0) {
            for (int line = receiver.dice().between(0, 20); line > 0; --line)
                log += receiver.noise(second).bytes;
        }
        if (receiver.dice().chance(0.01))
            log += receiver.longLine(receiver.dice().between(1000, 1 << 20));
        log += sound.bytes;
        if (second > 0 && receiver.dice().chance(0.01)) {
            log += receiver.stray(second, clockKind).bytes;
            ++strays;
        }
    }
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(log);
    file.flush();

    QList<Millis> heard;
    const auto service = LocationSource::parse("replay:" + file.fileName()).value().makeService(clock);
    const auto reader = service->read(0ms, [&](const LocationUpdate &update) {
        updates.append(update);
        heard.append(clock.sinceLaunch());
    });
    // A turn that holds the app longer than this is a freeze that anyone would see.
    std::chrono::nanoseconds longestTurn{};
    for (const Millis end = seconds * 2s;;) {
        const auto start = trial::threadTime();
        if (!clock.step(end))
            break;
        longestTurn = std::max(longestTurn, trial::threadTime() - start);
    }
    EXPECT_LT(longestTurn, 100ms);
    ASSERT_TRUE(isFollowed()) << strayOf(updates).toStdString();
    for (const LocationUpdate &update : std::as_const(updates)) {
        ASSERT_NEAR(update.speed, HostileReceiver::speed, 1e-9) << update.latitude;
        // Until its two ways of writing have given two moments alike, a receiver written in both is two
        // to the reading.
        const int second = qRound((update.latitude - 57.1) / 1e-5);
        const bool isLearning = second / 20 % 3 == int(HostileReceiver::Style::Mixed)
                                && second % 20 < HostileReceiver::momentsToLearn;
        ASSERT_TRUE(!qIsNaN(update.altitude) || isLearning) << update.latitude;
    }
    // Nothing stalls the replay: not a stray time, nor a clock that is stuck, lost, running backwards,
    // stepping back or stalling.
    Millis longestWait{};
    for (qsizetype i = 1; i < heard.size(); ++i)
        longestWait = std::max(longestWait, heard[i] - heard[i - 1]);
    // Save the second or two that the clocks a little ahead of the sound one may add.
    EXPECT_LE(longestWait, 3s);
    // Of the fixes that a clock ahead has made to be played together, only the last is delivered.
    EXPECT_GT(updates.size(), seconds / 3);
    ASSERT_FALSE(heard.isEmpty());
    // The last sound fix is played as many seconds after the first as there are moments between them,
    // whatever the clock, or one more for the clocks that are a little ahead. A fix on a clock far off
    // may cost a second, and the pace may then take up a clock that lags the sound one by up to two
    // seconds, and a second ahead.
    EXPECT_GE(heard.last(), (seconds - 1) * 1s);
    EXPECT_LE(heard.last(), (seconds + 4 * receiver.farClocks()) * 1s);
    trial::report(
        "hostile receiver replayed",
        QString("%1 s, %2 MB, %3 updates, %4 far clocks, %5 strays, longest turn %6 ms, longest wait %7 s")
            .arg(seconds)
            .arg(log.size() / 1e6, 0, 'f', 1)
            .arg(updates.size())
            .arg(receiver.farClocks())
            .arg(strays)
            .arg(std::chrono::duration<double, std::milli>(longestTurn).count(), 0, 'f', 1)
            .arg(longestWait.count() / 1000.0));
}

TEST_F(HostileLink, AReplayOfAnyClockPlaysAMomentASecondWithoutHoldingTheApp)
{
    // A recording of realistic size from a receiver alone, whose clock is stuck, lost, running backwards,
    // stepping back or stalling after its first moment, with now and then a lone stray time.
    const qsizetype size = trial::size(2 << 20, 20 << 20);
    using enum HostileReceiver::Clock;
    for (const auto clockKind : {Stuck, Empty, Backwards, SteppingBack, Stalling}) {
        QByteArray log;
        int moments = 0;
        for (; log.size() < size; ++moments) {
            const Line sound =
                receiver.soundFix(moments, moments ? clockKind : HostileReceiver::Clock::Sound);
            soundPlaces.insert(*sound.place);
            log += sound.bytes;
            if (moments > 0 && receiver.dice().chance(1e-4))
                log += receiver.stray(moments, clockKind).bytes;
        }
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(log);
        file.flush();

        updates.clear();
        QList<Millis> heard;
        const Millis start = clock.sinceLaunch();
        const auto service = LocationSource::parse("replay:" + file.fileName()).value().makeService(clock);
        const auto reader = service->read(0ms, [&](const LocationUpdate &update) {
            updates.append(update);
            heard.append(clock.sinceLaunch() - start);
        });
        // A turn that holds the app longer than this is a freeze that anyone would see.
        std::chrono::nanoseconds longestTurn{};
        for (const Millis end = start + moments * 2s;;) {
            const auto turn = trial::threadTime();
            if (!clock.step(end))
                break;
            longestTurn = std::max(longestTurn, trial::threadTime() - turn);
        }
        const double turnMs = std::chrono::duration<double, std::milli>(longestTurn).count();
        EXPECT_LT(longestTurn, 100ms) << int(clockKind);
        EXPECT_TRUE(isFollowed()) << int(clockKind);
        ASSERT_EQ(updates.size(), moments) << int(clockKind);
        EXPECT_EQ(heard.last(), (moments - 1) * 1s) << int(clockKind);
        trial::report("hostile receiver's clock replayed",
                      QString("clock %1: %2 MB, %3 moments, longest turn %4 ms")
                          .arg(int(clockKind))
                          .arg(log.size() / 1e6, 0, 'f', 1)
                          .arg(moments)
                          .arg(turnMs, 0, 'f', 1));
    }
}

/// The chunks of \a recording with the hostile receiver's noise among them from the third second on, once
/// the followed receiver has been heard: a line or none before each, as many as a busy network puts
/// between the sentences of one moment, and now and then a flood or a long line at the turn of a second,
/// when no receiver is in the middle of a moment.
QList<network::Chunk> withNoise(const network::Recording &recording, HostileReceiver &receiver)
{
    QList<network::Chunk> chunks;
    int turned = 2;
    for (const network::Chunk &chunk : recording.chunks) {
        const int second = int(chunk.at / 1s);
        if (second <= 2) {
            chunks.append(chunk);
            continue;
        }
        if (second > turned) {
            turned = second;
            QByteArray flood;
            if (receiver.dice().chance(0.01))
                flood += receiver.longLine(receiver.dice().between(1000, 1 << 20));
            for (int line = receiver.dice().chance(0.01) ? 5000 : 0; line > 0; --line)
                flood += receiver.noise(second).bytes;
            if (!flood.isEmpty())
                chunks.append({second * 1s, flood});
        }
        QByteArray bytes;
        for (int line = receiver.dice().between(0, 1); line > 0; --line)
            bytes += receiver.noise(second).bytes;
        chunks.append({chunk.at, bytes + chunk.bytes});
    }
    return chunks;
}

/// Each of the networks found on boats, with the hostile receiver's nonsense among its traffic.
class HostileNetwork : public testing::TestWithParam<network::Shape>
{
protected:
    static void expectSound(network::Source source, const char *way)
    {
        const network::Shape shape = GetParam();
        const network::Recording recording = network::record(shape, trial::seed(), trial::size(300, 3600));
        HostileReceiver receiver(trial::seed());
        QList<network::Way> ways;
        for (const network::Track &track : recording.tracks)
            ways += track.ways;
        receiver.avoid(ways);
        const QList<network::Chunk> chunks = withNoise(recording, receiver);
        const network::Verdict verdict = network::judge(recording, network::deliver(chunks, source), source);
        trial::report(
            QString("hostile %1 network %2").arg(QLatin1String(network::nameOf(shape)), QLatin1String(way)),
            verdict.summary());
        EXPECT_TRUE(verdict.isSound()) << verdict.summary().toStdString();
    }
};

// Every update is of the followed receiver, once, with its own speed, altitude and accuracy, on its
// course, each within 0.5 s of its first sentence.
TEST_P(HostileNetwork, OverALinkEveryUpdateIsTheFollowedReceiversOwn)
{
    expectSound(network::Source::Link, "on a link");
}

// The same, at the pace of the followed receiver's clock.
TEST_P(HostileNetwork, InAReplayEveryUpdateIsTheFollowedReceiversOwn)
{
    expectSound(network::Source::Replay, "replayed");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HostileNetwork, testing::ValuesIn(network::shapes),
                         [](const testing::TestParamInfo<network::Shape> &info) {
                             return network::nameOf(info.param);
                         });

} // namespace
} // namespace pelorin
