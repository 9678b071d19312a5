#include "Sentences.h"
#include "drive/device/VirtualClock.h"
#include "format/Geodesy.h"
#include "linux/Network.h"
#include "platform/linux/location/LocationSource.h"
#include "platform/linux/location/NmeaReading.h"
#include "platform/linux/location/SocketLocation.h"
#include "support/ChildProcess.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <list>

#include <sys/shm.h>
#include <sys/stat.h>

namespace pelorin {
namespace {

/// The positions handed on of a whole recording.
QList<NmeaReading::Fix> fixesOf(const QByteArray &stream)
{
    NmeaReading reading;
    QList<NmeaReading::Fix> fixes = reading.feed(stream);
    return fixes + reading.finish();
}

/// A receiver's sentences for the moment at \a second, making 6 kn north, 12.5 m up at an HDOP of 8.
struct MomentSentences {
    int second;

    QByteArray time() const { return timeField(second); }
    double latitude() const { return 37.5 + second * 1e-4; }
    /// Four decimals of a minute, and five a little off them, within the rounding of both.
    QByteArray coarser() const { return placeFields(latitude(), 23.25, 4); }
    QByteArray finer() const { return placeFields(latitude() + 0.00004 / 60, 23.25 - 0.00004 / 60, 5); }
    QByteArray rmc() const { return sentence("GNRMC," + time() + ",A," + coarser() + ",6.0,0.0,050324,,,A"); }
    QByteArray gga() const
    {
        return sentence("GPGGA," + time() + ',' + finer() + ",1,08,8.0,12.5,M,35.0,M,,");
    }
    QByteArray vtg() const { return sentence("GPVTG,0.0,T,,M,6.0,N,11.1,K,A"); }
};

TEST(NmeaReading, MakesOneFixOfTheSentencesOfAMomentWhateverTheirTalkersAndDecimals)
{
    constexpr double sixKnots = 6 * 1852 / 3600.0;
    struct Case {
        const char *what;
        QByteArray (*moment)(const MomentSentences &);
        double speed;
        double altitude;
        double accuracy;
    };
    const Case cases[] = {
        {"GGA first", [](const MomentSentences &m) { return m.gga() + m.rmc(); }, sixKnots, 12.5, 48},
        {"RMC first", [](const MomentSentences &m) { return m.rmc() + m.gga(); }, sixKnots, 12.5, 48},
        {"either first",
         [](const MomentSentences &m) { return m.second % 2 ? m.rmc() + m.gga() : m.gga() + m.rmc(); },
         sixKnots, 12.5, 48},
        {"between others",
         [](const MomentSentences &m) {
             return m.rmc() + sentence("GPGSA,A,3,01,02,03,,,,,,,,,,2.0,8.0,1.5") + m.vtg() + m.gga();
         },
         sixKnots, 12.5, 48},
        {"GGA and VTG", [](const MomentSentences &m) { return m.gga() + m.vtg(); }, sixKnots, 12.5, 48},
        {"VTG first", [](const MomentSentences &m) { return m.vtg() + m.gga(); }, sixKnots, 12.5, 48},
        {"VTG in km/h",
         [](const MomentSentences &m) { return m.gga() + sentence("GPVTG,0.0,T,,M,,N,18.0,K,A"); }, 5, 12.5,
         48},
        {"VTG simulated",
         [](const MomentSentences &m) { return m.gga() + sentence("GPVTG,0.0,T,,M,6.0,N,11.1,K,S"); },
         qQNaN(), 12.5, 48},
        {"RMC alone", [](const MomentSentences &m) { return m.rmc(); }, sixKnots, qQNaN(),
         NmeaReading::nominalAccuracy},
        {"GGA alone", [](const MomentSentences &m) { return m.gga(); }, qQNaN(), 12.5, 48},
    };
    const auto near = [](double value, double expected) {
        return qIsNaN(expected) ? qIsNaN(value) : std::abs(value - expected) < 1e-9;
    };
    for (const auto &[what, moment, speed, altitude, accuracy] : cases) {
        // Two ways of writing are one receiver only once they have given its moments alike more than once.
        QByteArray stream;
        for (int second = 0; second < 5; ++second)
            stream += moment({second});
        const QList<NmeaReading::Fix> fixes = fixesOf(stream);
        ASSERT_GE(fixes.size(), 5) << what;
        // The last two moments are whole.
        EXPECT_NE(fixes.at(fixes.size() - 2).time, fixes.at(fixes.size() - 3).time) << what;
        const NmeaReading::Fix &last = fixes.last();
        const LocationUpdate &update = last.update;
        // The finer place of the two.
        EXPECT_NEAR(update.latitude, 37.5 + 4e-4 + (stream.contains("GGA") ? 0.00004 / 60 : 0), 1e-12)
            << what;
        EXPECT_TRUE(near(update.speed, speed)) << what << ": " << update.speed;
        EXPECT_TRUE(near(update.altitude, altitude)) << what << ": " << update.altitude;
        EXPECT_DOUBLE_EQ(update.accuracy, accuracy) << what;
        EXPECT_EQ(last.hasDilution, accuracy == 48) << what;
        // The receiver as it is followed, however its moment was written.
        EXPECT_EQ(last.receiver, fixes.first().receiver) << what;
    }
}

TEST(NmeaReading, AMomentTakesWhatItLeavesEmptyFromTheMomentJustBeforeWhileThatIsFresh)
{
    // A GGA and an RMC at the first second, then RMCs without a speed: one and two seconds later, which are
    // within a fix interval of it, then four and twenty-nine.
    const auto noSpeed = [](int second) {
        return sentence("GNRMC," + timeField(second) + ",A," + MomentSentences{second}.coarser()
                        + ",,,050324,,,A");
    };
    const MomentSentences first{0};
    const QList<NmeaReading::Fix> fixes = fixesOf(
        first.rmc() + sentence("GNGGA," + first.time() + ',' + first.coarser() + ",1,08,8.0,12.5,M,35.0,M,,")
        + noSpeed(1) + noSpeed(2) + noSpeed(4) + noSpeed(29));
    ASSERT_EQ(fixes.size(), 5);
    const QList<std::pair<double, double>> expected = {{6 * 1852 / 3600.0, 12.5},
                                                       {6 * 1852 / 3600.0, 12.5},
                                                       {6 * 1852 / 3600.0, 12.5},
                                                       {qQNaN(), qQNaN()},
                                                       {qQNaN(), qQNaN()}};
    for (qsizetype i = 0; i < fixes.size(); ++i) {
        EXPECT_EQ(qIsNaN(fixes[i].update.speed), qIsNaN(expected[i].first)) << i;
        EXPECT_EQ(qIsNaN(fixes[i].update.altitude), qIsNaN(expected[i].second)) << i;
        EXPECT_EQ(fixes[i].hasDilution, i <= 2) << i;
    }
}

TEST(NmeaReading, AValueOfAPositionsVeryTimeFromAnOlderMomentIsFreshOnlyWhereTheClockMovedSince)
{
    // Each moment an RMC and a GGA, each GGA as many metres up as its moment, of times that \a timeOf gives;
    // from the moment \a bare on, the RMC tells no speed and the GGA no altitude.
    const auto streamOf = [](QByteArray (*timeOf)(int), int moments, int bare) {
        QByteArray stream;
        for (int moment = 0; moment < moments; ++moment) {
            const QByteArray time = timeOf(moment);
            const QByteArray place = placeFields(37.5 + moment * 1e-4, 23.25, 4);
            const bool isBare = moment >= bare;
            stream += sentence("GNRMC," + time + ",A," + place + (isBare ? ",," : ",6.0,0.0,") + "050324,,,A")
                      + sentence("GNGGA," + time + ',' + place + ",1,08,2.0,"
                                 + (isBare ? QByteArray() : QByteArray::number(moment)) + ",M,35.0,M,,");
        }
        return stream;
    };
    struct Case {
        const char *what;
        QByteArray stream;
        /// Of each position, the altitude of the moment whose values it takes, or none.
        QList<int> from;
    };
    const Case cases[] = {
        // The moment just before is the only one of its time that can tell a moment of a stuck clock.
        {"stuck", streamOf([](int) { return QByteArray("120000"); }, 4, 2), {0, 1, 1, -1}},
        // A clock 3 s a moment that steps back to its first time, as one does when it learns the offset of
        // GPS
        // time to UTC: its second time, given again, takes the values given of it before.
        {"stepping back",
         streamOf([](int moment) { return timeField(10 + 3 * (moment < 3 ? moment : moment - 3)); }, 5, 4),
         {0, 1, 2, 3, 1}},
    };
    for (const Case &test : cases) {
        const QList<NmeaReading::Fix> fixes = fixesOf(test.stream);
        ASSERT_EQ(fixes.size(), test.from.size()) << test.what;
        for (qsizetype i = 0; i < fixes.size(); ++i) {
            EXPECT_NEAR(fixes[i].update.latitude, 37.5 + i * 1e-4, 2e-6) << test.what << ' ' << i;
            if (test.from[i] < 0) {
                EXPECT_TRUE(qIsNaN(fixes[i].update.altitude)) << test.what << ' ' << i;
                EXPECT_TRUE(qIsNaN(fixes[i].update.speed)) << test.what << ' ' << i;
            } else {
                EXPECT_EQ(fixes[i].update.altitude, test.from[i]) << test.what << ' ' << i;
                EXPECT_NEAR(fixes[i].update.speed, 6 * 1852 / 3600.0, 1e-9) << test.what << ' ' << i;
            }
        }
    }
}

TEST(NmeaReading, AReceiverAtAnchorThatStampsItsGgaASecondLateGivesItsValuesToTheNextPosition)
{
    // RMC of the second, GGA and GLL of the same place stamped a second later, each GGA as many metres up as
    // its stamp, at an HDOP of 3; the boat drifts less in a second than the rounding of its places.
    constexpr int seconds = 40;
    QList<network::Chunk> chunks;
    for (int second = 0; second < seconds; ++second) {
        const QByteArray place = placeFields(37.5 + second * 1e-7, 23.25, 4);
        const QByteArray late = timeField(second + 1);
        chunks.append({second * 1s + 100ms,
                       sentence("GPRMC," + timeField(second) + ",A," + place + ",0.1,45.0,050324,,,A")
                           + sentence("GPGGA," + late + ',' + place + ",1,08,3.0,"
                                      + QByteArray::number(second + 1) + ",M,35.0,M,,")
                           + sentence("GPGLL," + place + ',' + late + ",A,A")});
    }
    for (const network::Source source : {network::Source::Link, network::Source::Replay}) {
        const QList<network::Delivery> deliveries = network::deliver(chunks, source);
        ASSERT_EQ(deliveries.size(), seconds) << int(source);
        // The first has no GGA of its own time.
        for (int second = 1; second < seconds; ++second) {
            EXPECT_EQ(deliveries[second].update.altitude, second) << int(source) << ' ' << second;
            EXPECT_EQ(deliveries[second].update.accuracy, 18) << int(source) << ' ' << second;
        }
    }
}

TEST(NmeaReading, AReceiverWhoseRmcAndGgaOfAMomentDifferInTheLastDecimalGivesOnePositionForIt)
{
    // Five decimals of a minute, the GGA's two units north of the RMC's; as many metres up as the second.
    constexpr int seconds = 60;
    QList<network::Chunk> chunks;
    for (int second = 0; second < seconds; ++second) {
        const double lat = 37.5 + second * 3.0 / 111120;
        chunks.append(
            {second * 1s + 100ms,
             sentence("GPRMC," + timeField(second) + ",A," + placeFields(lat, 23.25, 5)
                      + ",6.0,0.0,050324,,,A")
                 + sentence("GPGGA," + timeField(second) + ',' + placeFields(lat + 2e-5 / 60, 23.25, 5)
                            + ",1,08,1.0," + QByteArray::number(second) + ",M,35.0,M,,")});
    }
    for (const network::Source source : {network::Source::Link, network::Source::Replay}) {
        const QList<network::Delivery> deliveries = network::deliver(chunks, source);
        ASSERT_EQ(deliveries.size(), seconds) << int(source);
        for (int second = 0; second < seconds; ++second)
            EXPECT_EQ(deliveries[second].update.altitude, second) << int(source) << ' ' << second;
        // At the pace of its clock.
        if (source == network::Source::Replay) {
            EXPECT_EQ(deliveries.last().heard, (seconds - 1) * 1s);
        }
    }
}

TEST(NmeaReading, AVtgJoinsItsMomentBeyondTheFixesOfAPlotterInDemoMode)
{
    // Those simulated fixes come between a receiver's GGA and its VTG, which tells another speed each second.
    const auto knots = [](int second) { return 6.0 + second; };
    const QByteArray demo = "1000.000,N,01000.000,E";
    QByteArray stream;
    for (int second = 0; second < 5; ++second) {
        stream += ggaAt("GN", placeFields(37.5 + second * 1e-4, 23.25, 4), second)
                  + sentence("GPRMC," + timeField(second) + ",A," + demo + ",5.0,90.0,050324,,,S")
                  + sentence("GPGGA," + timeField(second) + ',' + demo + ",8,08,1.0,10.0,M,35.0,M,,")
                  + sentence("GPGLL," + demo + ',' + timeField(second) + ",A,S")
                  + sentence("GNVTG,0.0,T,,M," + QByteArray::number(knots(second)) + ",N,,K,A");
    }
    const QList<NmeaReading::Fix> fixes = fixesOf(stream);
    ASSERT_EQ(fixes.size(), 5);
    for (int second = 0; second < 5; ++second)
        EXPECT_NEAR(fixes[second].update.speed, knots(second) * 1852 / 3600, 1e-9) << second;
}

TEST(NmeaReading, AVtgOfATalkerThatWroteNoPositionTellsNothing)
{
    // A receiver's GGA and VTG at 6 kn, then another device's VTG that says it lies still.
    QByteArray stream;
    for (int second = 0; second < 5; ++second)
        stream += ggaAt("GN", placeFields(37.5 + second * 1e-4, 23.25, 4), second)
                  + sentence("GNVTG,0.0,T,,M,6.0,N,11.1,K,A") + sentence("GAVTG,90.0,T,,M,0.0,N,0.0,K,A");
    const QList<NmeaReading::Fix> fixes = fixesOf(stream);
    ASSERT_EQ(fixes.size(), 5);
    for (const NmeaReading::Fix &fix : fixes) {
        EXPECT_NEAR(fix.update.speed, 6 * 1852 / 3600.0, 1e-9) << fix.time.toString().toStdString();
        EXPECT_EQ(fix.course, 0) << fix.time.toString().toStdString();
    }
}

TEST(NmeaReading, ALoneSentenceOfAReceiverTeachesNothingOfWhatItsMomentsHold)
{
    // A receiver that gave GGA and VTG, a lone RMC of its make at a far place, then RMC and GGA.
    QByteArray stream;
    for (int second = 0; second < 3; ++second)
        stream += ggaAt("GN", placeFields(37.5, 23.25 + second * 1e-4, 4), second)
                  + sentence("GNVTG,45.0,T,,M,6.0,N,11.1,K,A");
    stream += rmcAt("GN", placeFields(58.5, 12.25, 4), 900);
    for (int second = 3; second < 6; ++second) {
        const QByteArray place = placeFields(37.5, 23.25 + second * 1e-4, 4);
        stream += rmcAt("GN", place, second) + ggaAt("GN", place, second);
    }
    // That one is another device's, far from where the receiver's track leads.
    const QList<NmeaReading::Fix> fixes = fixesOf(stream);
    ASSERT_EQ(fixes.size(), 6);
    for (const NmeaReading::Fix &fix : fixes) {
        EXPECT_FALSE(qIsNaN(fix.update.speed)) << fix.time.toString().toStdString();
        EXPECT_FALSE(qIsNaN(fix.update.altitude)) << fix.time.toString().toStdString();
    }
}

TEST(NmeaReading, TakesNoPositionFromTheRestOfABoatsTraffic)
{
    const QByteArray noise[] = {
        "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n",
        sentence("IIMWV,045.0,R,12.6,N,A"),
        sentence("SDDPT,12.4,0.5"),
        sentence("GPVTG,90.0,T,,M,10.0,N,18.5,K,A"),
        sentence("GPRMC,120000,V,3730.000,N,02315.000,E,10.0,90.0,050324,,,N"),
        sentence("GPGGA,120000,3730.000,N,02315.000,E,0,00,99.9,,M,,M,,"),
        sentence("GPGLL,3730.000,N,02315.000,E,120000,V,N"),
        sentence("GPRMC,120000,A,,,,,,,050324,,,A"),
        sentence("GPRMC,120000,A,9930.000,N,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,1e3,N,1e3,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,3799.9999,N,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,-3754.0000,N,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,3730.000,N,02315.000,E,10.0,90.0,050324,,,E"),
        sentence("GPRMC,120000,A,8960.0000,N,17960.0000,W,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,9000.0001,N,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,3730.000,N,18000.500,W,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,3730.0.0,N,+2315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A, 3730.000,N,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,3730.000,X,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,3730.000,N,02315.000,NE,10.0,90.0,050324,,,A"),
        sentence("GPRMC,120000,A,037300.000,N,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPGGA,120000,3730.000,N,02315.000,E,6,08,2.0,,M,,M,,"),
        sentence("GPGGA,120000,3730.000,N,02315.000,E,,08,2.0,,M,,M,,"),
        sentence("GPGLL,3730.000,N,02315.000,E,120000,A,N"),
        sentence("GPGLL,3730.000,N,02315.000,E,120000,A,E"),
        // Simulated, manual input, and both as a server writes them of a receiver that it speaks to in
        // its own language, whose RMC names no mode.
        sentence("GPRMC,120000,A,3730.000,N,02315.000,E,10.0,90.0,050324,,,S"),
        sentence("GPRMC,120000,A,3730.000,N,02315.000,E,10.0,90.0,050324,,,M"),
        sentence("GPGLL,3730.000,N,02315.000,E,120000,A,S"),
        sentence("GPGLL,3730.000,N,02315.000,E,120000,A,M"),
        sentence("GPGGA,120000,3730.000,N,02315.000,E,8,08,2.0,,M,,M,,"),
        sentence("GPGGA,120000,3730.000,N,02315.000,E,7,08,2.0,,M,,M,,"),
        sentence("GPRMC,120000,A,3730.000,N,02315.000,E,10.0,90.0,050324,,")
            + sentence("GPGGA,120000,3730.000,N,02315.000,E,8,08,2.0,12.0,M,,M,,"),
        sentence("GPGGA,120000.00,3730.0000,N,02315.0000,E,7,08,2.0,12.0,M,,M,,")
            + sentence("GPRMC,120000.00,A,3730.000,N,02315.000,E,10.0,90.0,050324,,"),
        sentence("PGRMC,120000,A,3730.000,N,02315.000,E,10.0,90.0,050324,,,A"),
        sentence("GPRMC"),
        sentence("GPGGA,,"),
        rmc().replace("3730", "3830"),
        rmc().left(40) + "\r\n",
        // A byte spoilt into a "*" on the way, whose cut-short sentence the next digits happen to sum.
        sentence("GQRMC,030333,A,6653.737,S,01236.80,W,-3754").trimmed() + "0000,6,1e400,A\r\n",
        rmc().chopped(2) + ",A,1e3*3C\r\n",
        "$\r\n$*\r\n*$GPRMC*\r\n$G\r\n",
        QByteArray("\0\xff$\xfe\0\n", 6),
    };
    for (const QByteArray &line : noise)
        EXPECT_TRUE(fixesOf(line).isEmpty()) << line.constData();
}

TEST(NmeaReading, FindsAPositionHoweverItIsSent)
{
    const QByteArray streams[] = {
        rmc(),
        sentence("GNRMC,120000.00,A,3730.000,N,02315.000,E,,,050324,,,D,V"),
        sentence("IIGLL,3730.000,N,02315.000,E,120000,A,A"),
        sentence("GPGLL,3730,N,2315,E,120000,A"),
        sentence("GPGGA,120000,3730.000,N,02315.000,E,2,08,2.0,,M,,M,,"),
        gga().left(30) + rmc(),
        "\\s:plotter,c:1709629200*3A\\" + rmc(),
        rmc().replace("\r\n", "\r"),
        QByteArray(5000, 'x') + rmc(),
    };
    for (const QByteArray &stream : streams) {
        NmeaReading reading;
        QList<LocationUpdate> updates;
        for (const char byte : stream) {
            for (const NmeaReading::Fix &fix : reading.feed(QByteArray(1, byte)))
                updates.append(fix.update);
        }
        for (const NmeaReading::Fix &fix : reading.finish())
            updates.append(fix.update);
        ASSERT_EQ(updates.size(), 1) << stream.right(100).constData();
        EXPECT_DOUBLE_EQ(updates[0].latitude, 37.5);
        EXPECT_LE(updates[0].accuracy, 15);
    }
}

TEST(NmeaReading, TellsReceiversApartAndCompletesEachWithWhatItToldItself)
{
    using Way = NmeaReading::Way;
    const std::pair<QByteArray, Way> lines[] = {
        {rmc(), {"", "GP", 3, 3}},
        {gga(), {"", "GP", 3, 3}},
        {sentence("IIGLL,3730.0000,N,02315.00000,E,120000,A,A"), {"", "II", 4, 5}},
        {"\\g:1-2-73,s:ais,c:1709629200*5D\\" + rmc(), {"ais", "GP", 3, 3}},
    };
    for (const auto &[line, way] : lines)
        EXPECT_EQ(NmeaReading::decode(line).value().way, way) << line.constData();

    // Another way of writing at the followed receiver's time and place is one of its ways, whatever it
    // writes; one that lies metres apart or whose clock differs is another receiver's.
    struct Case {
        const char *what;
        QByteArray (*other)(int second);
        bool isOne;
    };
    const auto place = [](int second, double north = 0) {
        return placeFields(37.5 + second / 6000.0 + north, 23.25, 3);
    };
    static const auto at = place;
    const Case cases[] = {
        {"one", [](int second) { return ggaAt("II", at(second, 0), second); }, true},
        {"apart", [](int second) { return ggaAt("II", at(second, 4 / 111120.0), second); }, false},
        {"on another clock", [](int second) { return ggaAt("II", at(second, 0), second + 1); }, false},
    };
    for (const auto &[what, other, isOne] : cases) {
        QByteArray stream;
        for (int second = 0; second < 5; ++second)
            stream += rmcAt("GP", place(second), second) + other(second);
        const QList<NmeaReading::Fix> fixes = fixesOf(stream);
        ASSERT_EQ(fixes.size(), 5) << what;
        for (const NmeaReading::Fix &fix : fixes) {
            EXPECT_EQ(fix.way.talker, "GP") << what;
            EXPECT_EQ(fix.update.accuracy, isOne ? 12 : NmeaReading::nominalAccuracy) << what;
            EXPECT_EQ(qIsNaN(fix.update.altitude), !isOne) << what;
        }
    }

    // Nor is a repeater's RMC taken for the plotter's moment, at the time of the plotter's GLL of the next
    // second, nor a demo that writes simulated fixes elsewhere as the plotter writes its own.
    QByteArray yacht;
    for (int second = 0; second < 12; second += 2) {
        const QByteArray demo =
            sentence("GPGGA," + timeField(second) + ",1000.000,N,01000.000,E,8,08,1.0," + "10.0,M,35.0,M,,");
        yacht += demo + rmcAt("GP", place(second), second) + ggaAt("GP", place(second), second)
                 + sentence("GPGLL," + place(second) + ',' + timeField(second + 1) + ",A")
                 + rmcAt("II", place(second), second + 1);
    }
    const QList<NmeaReading::Fix> fixes = fixesOf(yacht);
    ASSERT_EQ(fixes.size(), 6);
    for (int moment = 0; moment < 6; ++moment) {
        EXPECT_EQ(fixes[moment].time, QTime(23, 59, 50).addSecs(2 * moment)) << moment;
        EXPECT_EQ(fixes[moment].update.altitude, 2 * moment) << moment;
    }
}

TEST(NmeaReading, FollowsTheFirstReceiverUntilItFallsSilent)
{
    /// A second receiver, some 4 m north of the first.
    struct Second {
        const char *what;
        QByteArray (*rmc)(int second);
    };
    const Second seconds[] = {
        {"another talker", [](int second) { return rmcAt("II", nearby, second); }},
        {"more decimals", [](int second) { return rmcAt("GP", "3730.0021,N,02315.0000,E", second); }},
        {"named by a multiplexer", [](int second) { return "\\s:ais*1F\\" + rmcAt("GP", nearby, second); }},
        {"alike", [](int second) { return rmcAt("GP", nearby, second); }},
    };
    const auto latitudes = [](const QByteArray &stream) {
        QList<double> latitudes;
        for (const NmeaReading::Fix &fix : fixesOf(stream))
            latitudes.append(fix.update.latitude);
        return latitudes;
    };
    const double first = NmeaReading::decode(rmc()).value().update.latitude;
    const double north = NmeaReading::decode(seconds[0].rmc(0)).value().update.latitude;
    for (const auto &[what, second] : seconds) {
        // Either first in a moment; a twin alike in every way writes each kind just after the other.
        QByteArray both;
        for (int moment = 0; moment < 20; ++moment)
            both += moment % 2 == 1 ? second(moment) + rmc(moment) + gga(moment)
                                    : rmc(moment) + second(moment) + gga(moment);
        EXPECT_EQ(latitudes(both), QList<double>(20, first)) << what;
    }

    // Only the second, while the first is silent for a while; then both again.
    QByteArray stream;
    for (int moment = 0; moment < 30; ++moment)
        stream += (moment < 5 || moment >= 20 ? rmc(moment) : "") + seconds[0].rmc(moment);
    EXPECT_EQ(latitudes(stream), QList<double>(5, first) + QList<double>(16, north))
        << "the first was last heard at second 4, and the second is taken from second 14";
}

TEST(NmeaReading, KeepsTheAccuracyOfTheFollowedReceiverAmongOtherTalkersForAWhile)
{
    // An HDOP once, then positions without one, each after those of eight other receivers.
    QByteArray stream = gga(0) + rmc(0);
    for (int second = 1; second <= 30; ++second) {
        for (const char *talker : {"GA", "GL", "GB", "BD", "GQ", "II", "IN", "EC"})
            stream += rmcAt(talker, nearby, second);
        stream += rmc(second);
    }
    QList<double> accuracies;
    for (const NmeaReading::Fix &fix : fixesOf(stream))
        accuracies.append(fix.update.accuracy);
    // Fresh for two seconds, then taken for a while.
    const int kept = NmeaReading::usesOfAnAccuracy;
    EXPECT_EQ(accuracies,
              QList<double>(3 + kept, 12) + QList<double>(28 - kept, NmeaReading::nominalAccuracy));
}

TEST(NmeaReading, TakesTheEdgesOfTheGlobe)
{
    const std::pair<QByteArray, LatLon> places[] = {
        {"9000.0000,N,18000.0000,W", {90, -180}},
        {"9000,S,18000,E", {-90, 180}},
        {"0000.000,S,00000.000,W", {0, 0}},
        {"00.5,N,05959.99,E", {0.5 / 60, 59 + 59.99 / 60}},
    };
    for (const auto &[place, where] : places) {
        const auto fix = NmeaReading::decode(rmcAt("GP", place, 0));
        ASSERT_TRUE(fix) << place.constData();
        EXPECT_NEAR(fix->update.latitude, where.lat, 1e-9) << place.constData();
        EXPECT_NEAR(fix->update.longitude, where.lon, 1e-9) << place.constData();
    }
}

TEST(NmeaReading, KeepsAReceiverWithoutAMovingClockOnItsTrackAndEachOfItsMomentsWhole)
{
    // An RMC and a GGA each second, each as many metres up as its second; a lone RMC of its make with a time
    // far off lay where it passes long after, just as a stalled clock gives the right time again.
    constexpr int seconds = 600, passing = 560;
    const auto placeAt = [](int second) { return placeFields(37.5 + second * 1e-4, 23.25, 4); };
    const auto rmcOf = [](const QByteArray &time, const QByteArray &place) {
        return sentence("GNRMC," + time + ",A," + place + ",6.0,0.0,050324,,,A");
    };
    const std::pair<const char *, QByteArray (*)(int)> clocks[] = {
        {"lost", [](int) { return QByteArray(); }},
        {"stuck", [](int) { return QByteArray("120000"); }},
        {"stalled",
         [](int second) {
             return timeField(second < passing - 20 || second >= passing ? second : passing - 20);
         }},
    };
    for (const auto &[what, timeAt] : clocks) {
        QByteArray stream;
        for (int second = 0; second < seconds; ++second)
            stream += rmcOf(timeAt(second), placeAt(second))
                      + sentence("GNGGA," + timeAt(second) + ',' + placeAt(second) + ",1,08,8.0,"
                                 + QByteArray::number(second) + ",M,35.0,M,,")
                      + (second == 0 ? rmcOf("013000", placeAt(passing)) : QByteArray());
        // That lone one is far from where the receiver's track leads.
        const QList<NmeaReading::Fix> fixes = fixesOf(stream);
        ASSERT_EQ(fixes.size(), seconds) << what;
        for (qsizetype second = 0; second < fixes.size(); ++second) {
            EXPECT_NEAR(fixes[second].update.latitude, 37.5 + second * 1e-4, 2e-6) << what;
            EXPECT_EQ(fixes[second].update.altitude, second) << what;
        }
    }
}

TEST(NmeaReading, KnowsAReceiverWrittenInTwoWaysFromTheMomentThatShowsIt)
{
    // GNRMC and GNGGA with four decimals, then GNRMC with four and GPGGA with five, by turns first, each
    // moment as many metres up as its second and before an instrument's RMC at a place of its own: at a time
    // that never moves on, and at one that does.
    for (const bool isStuck : {true, false}) {
        QByteArray stream;
        for (int second = 0; second < 14; ++second) {
            const MomentSentences moment{second};
            const QByteArray time = isStuck ? QByteArray("120000") : moment.time();
            const bool isMixed = second >= 5;
            const QByteArray rmc =
                sentence("GNRMC," + time + ",A," + moment.coarser() + ",6.0,0.0,050324,,,A");
            const QByteArray gga = sentence((isMixed ? "GPGGA," : "GNGGA,") + time + ','
                                            + (isMixed ? moment.finer() : moment.coarser()) + ",1,08,8.0,"
                                            + QByteArray::number(second) + ",M,35.0,M,,");
            stream += (second % 2 ? gga + rmc : rmc + gga)
                      + sentence("IIRMC," + time + ",A," + placeFields(10 + second / 100.0, 100, 2)
                                 + ",6.0,0.0,050324,,,A");
        }
        QList<double> altitudes;
        for (const NmeaReading::Fix &fix : fixesOf(stream)) {
            if (fix.update.longitude < 50)
                altitudes.append(fix.update.altitude);
        }
        // Of its moments written in two ways, the first two are two receivers' to the reading, and the first
        // that shows them to be one is whole.
        ASSERT_GE(altitudes.size(), 14) << isStuck;
        EXPECT_EQ(altitudes.mid(altitudes.size() - 8), (QList<double>{6, 7, 8, 9, 10, 11, 12, 13}))
            << isStuck;
    }
}

TEST(NmeaReading, KnowsAReceiversWaysOfWritingAmongManyOthers)
{
    // Sentences of three hundred sources, each heard now and then at a place of its own, among the moments of
    // a receiver that writes GNRMC with four decimals and GPGGA with five, its GGA as GNGGA with four for a
    // while, and then again as before; each moment as many metres up as its second. Its way of writing comes
    // back after forty seconds, or is new after a hundred and forty.
    constexpr int seconds = 160, otherWayTo = 140;
    for (const int otherWayFrom : {100, 0}) {
        QByteArray stream;
        quint32 dice = 1;
        for (int second = 0; second < seconds; ++second) {
            QList<QByteArray> others;
            for (int line = 0; line < 20; ++line) {
                dice = dice * 1664525 + 1013904223;
                const int source = int(dice >> 16) % 300;
                others += "\\s:way" + QByteArray::number(source) + "*00\\"
                          + rmcAt("GP", placeFields(10 + source / 10.0, 100, 2), second);
            }
            const double latitude = 37.5 + second * 1e-4;
            const bool isOtherWay = second >= otherWayFrom && second < otherWayTo;
            stream +=
                rmcAt("GN", placeFields(latitude, 23.25, 4), second) + others.takeFirst()
                + ggaAt(isOtherWay ? "GN" : "GP", placeFields(latitude, 23.25, isOtherWay ? 4 : 5), second)
                + others.join();
        }
        QList<NmeaReading::Fix> fixes = fixesOf(stream);
        fixes.removeIf([](const NmeaReading::Fix &fix) { return fix.update.longitude > 50; });
        ASSERT_GE(fixes.size(), seconds) << otherWayFrom;
        // Until its two ways have given two moments alike, each after the last in which the other's kind was
        // its own, it is two receivers to the reading.
        const auto isLearning = [](int second) {
            return second < 4 || (second >= otherWayTo && second < otherWayTo + 4);
        };
        for (const NmeaReading::Fix &fix : std::as_const(fixes)) {
            const int second = (QTime(23, 59, 50).secsTo(fix.time) + 86400) % 86400;
            if (!isLearning(second)) {
                EXPECT_EQ(fix.update.altitude, second) << otherWayFrom << ' ' << second;
            }
        }
    }
}

TEST(NmeaReading, FollowsAReceiverThroughAChangeOfItsWaysOfWritingWhateverItsClock)
{
    // GPGGA with five decimals before GNRMC with four, from a second on which a link was joined, then GNGGA
    // with four and a VTG; as many metres up as the second, each second on a link or in a recording.
    const std::pair<const char *, QByteArray (*)(int)> clocks[] = {
        {"sound", [](int second) { return timeField(second); }},
        {"stuck", [](int) { return QByteArray("120000"); }},
        {"empty", [](int) { return QByteArray(); }},
    };
    for (const auto &[what, timeAt] : clocks) {
        for (const int mixed : {1, 2, 5}) {
            QList<QByteArray> seconds;
            for (int second = 0; second < mixed + 10; ++second) {
                const double lat = 37.5 + second * 3.0 / 111120;
                const QByteArray time = timeAt(second);
                const QByteArray gga = [&](const QByteArray &talker, int decimals) {
                    return sentence(talker + "GGA," + time + ',' + placeFields(lat, 23.25, decimals)
                                    + ",1,08,1.0," + QByteArray::number(second) + ",M,35.0,M,,");
                }(second < mixed ? "GP" : "GN", second < mixed ? 5 : 4);
                seconds += second < mixed
                               ? gga
                                     + sentence("GNRMC," + time + ",A," + placeFields(lat, 23.25, 4)
                                                + ",6.0,0.0,050324,,,A")
                               : gga + sentence("GNVTG,0.0,T,,M,6.0,N,11.1,K,A");
            }
            for (const bool isLink : {true, false}) {
                NmeaReading reading;
                QList<NmeaReading::Fix> fixes;
                for (int second = 0; second < seconds.size(); ++second) {
                    if (isLink) {
                        fixes += reading.settle(second * 1s);
                        fixes += reading.feed(seconds[second], second * 1s);
                    } else {
                        fixes += reading.feed(seconds[second]);
                    }
                }
                fixes += reading.finish();
                QList<double> altitudes;
                for (const NmeaReading::Fix &fix : std::as_const(fixes))
                    altitudes.append(fix.update.altitude);
                QList<double> expected;
                for (int second = 0; second < seconds.size(); ++second)
                    expected.append(second);
                EXPECT_EQ(altitudes, expected)
                    << what << ' ' << mixed << (isLink ? " on a link" : " recorded");
            }
        }
    }
}

TEST(NmeaReading, FollowsAReceiverWhoseTimeIsEmptyUnreadableOrStuck)
{
    const QByteArray times[] = {"", "996000", "12000x", "1e5", "120000"};
    for (const QByteArray &time : times) {
        NmeaReading reading;
        QList<NmeaReading::Fix> fixes;
        // Each second on a link.
        for (int second = 0; second < 12; ++second) {
            const QByteArray place = placeFields(37.5 + second / 6000.0, 23.25, 4);
            fixes += reading.settle(second * 1s);
            fixes +=
                reading.feed(sentence("GPRMC," + time + ",A," + place + ",10.0,0.0,050324,,,A"), second * 1s);
        }
        fixes += reading.finish();
        ASSERT_EQ(fixes.size(), 12) << time.constData();
        for (int second = 0; second < 12; ++second) {
            EXPECT_EQ(fixes[second].time.isValid(), time == "120000") << time.constData();
            EXPECT_NEAR(fixes[second].update.latitude, 37.5 + second / 6000.0, 1e-6) << time.constData();
        }
    }
}

TEST(LocationSource, FollowsItsSyntax)
{
    using enum LocationSource::Kind;
    const std::pair<QString, LocationSource> sources[] = {
        {"geoclue", {GeoClue}},
        {"gpsd", {Gpsd, "localhost", 2947}},
        {"gpsd:plotter:3000", {Gpsd, "plotter", 3000}},
        {"nmea:[::1]:10110", {Nmea, "::1", 10110}},
        {"replay:/logs/12:00.nmea", {Replay, "/logs/12:00.nmea"}},
    };
    for (const auto &[text, source] : sources)
        EXPECT_EQ(LocationSource::parse(text), source) << qPrintable(text);
    for (const QString &text : QStringList{"", "gps", "geoclue:x", "gpsd:", "nmea", "nmea:host", "nmea::1",
                                           "nmea:host:70000", "replay:"})
        EXPECT_FALSE(LocationSource::parse(text)) << qPrintable(text);
}

struct NmeaSource : testing::Test {
    void listen(const QString &source, Millis interval = 0ms)
    {
        reader.reset();
        started = clock.sinceLaunch();
        service = LocationSource::parse(source).value().makeService(clock);
        reader = service->read(interval, [this](const LocationUpdate &update) {
            updates.append(update);
            heard.append(clock.sinceLaunch() - started);
        });
    }

    /// Replays \a sentences from a file of their own.
    void replay(const QByteArray &sentences)
    {
        files.emplace_back();
        QTemporaryFile &file = files.back();
        ASSERT_TRUE(file.open());
        file.write(sentences);
        file.flush();
        updates.clear();
        heard.clear();
        listen("replay:" + file.fileName());
    }

    void pass(Millis time)
    {
        const Millis end = clock.sinceLaunch() + time;
        while (clock.step(end)) {
        }
    }

    QString record(const QByteArray &sentences)
    {
        EXPECT_TRUE(log.open());
        log.write(sentences);
        log.flush();
        return log.fileName();
    }

    drive::VirtualClock clock{QDateTime::fromSecsSinceEpoch(0), 1};
    QTemporaryFile log;
    std::unique_ptr<LocationService> service;
    std::unique_ptr<LocationReader> reader;
    std::list<QTemporaryFile> files;
    QList<LocationUpdate> updates;
    /// Since the last listen().
    QList<Millis> heard;
    Millis started{};
};

/// An RMC and a GGA of one moment at 1 Hz, at \a time, making way north: the altitude counts the moments.
QByteArray momentAt(int moment, const QByteArray &time)
{
    const QByteArray place = placeFields(37.5 + moment / 6000.0, 23.25, 4);
    return sentence("GPRMC," + time + ",A," + place + ",10.0,0.0,060324,,,A")
           + sentence("GPGGA," + time + ',' + place + ",1,08,2.0," + QByteArray::number(moment)
                      + ",M,35.0,M,,");
}

/// Whether each moment was delivered once, in order, at the second that \a secondOf gives.
testing::AssertionResult playsEachMomentAt(const QList<LocationUpdate> &updates, const QList<Millis> &heard,
                                           int moments, const std::function<int(int)> &secondOf)
{
    if (updates.size() != moments)
        return testing::AssertionFailure() << updates.size() << " updates of " << moments << " moments";
    for (int moment = 0; moment < moments; ++moment) {
        if (updates[moment].altitude != moment
            || std::abs(updates[moment].latitude - (37.5 + moment / 6000.0)) > 1e-6
            || heard[moment] != secondOf(moment) * 1s)
            return testing::AssertionFailure()
                   << "update " << moment << " is of moment " << updates[moment].altitude << ", heard at "
                   << heard[moment].count() << " ms";
    }
    return testing::AssertionSuccess();
}

TEST_F(NmeaSource, AReplayKeepsTheRequestedIntervalAcrossMidnightAndEndsWithItsFile)
{
    listen("replay:" + record(passage(20)), 4500ms);
    pass(10s);
    EXPECT_EQ(updates.size(), 3);
    pass(1h);
    QList<double> seconds;
    for (const LocationUpdate &update : std::as_const(updates))
        seconds.append(update.altitude);
    EXPECT_EQ(seconds, (QList<double>{0, 5, 9, 14, 18}));

    listen("replay:" + log.fileName() + ".missing");
    EXPECT_FALSE(service->isSupported());
}

TEST_F(NmeaSource, AReplayOfTwoReceiversOnBoardGivesASteadyCourse)
{
    // Steering 035 at 58 N at six knots, with a plotter's receiver and one 4 m to starboard.
    constexpr double course = 35;
    QByteArray both;
    for (int second = 0; second < 300; ++second) {
        const LatLon plotter = getLatLonFromDistance({58, 10}, course, 6.0 * second / 3600);
        const LatLon starboard = getLatLonFromDistance(plotter, course + 90, 4 / 1852.0);
        const QByteArray fromPlotter = rmcAt("GP", placeFields(plotter.lat, plotter.lon, 4), second)
                                       + ggaAt("GP", placeFields(plotter.lat, plotter.lon, 4), second);
        const QByteArray fromStarboard = rmcAt("II", placeFields(starboard.lat, starboard.lon, 4), second);
        both += second % 2 == 0 ? fromPlotter + fromStarboard : fromStarboard + fromPlotter;
    }
    listen("replay:" + record(both), 4500ms);
    pass(1h);
    ASSERT_GT(updates.size(), 60);
    for (qsizetype i = 1; i < updates.size(); ++i) {
        const LatLon from(updates[i - 1].latitude, updates[i - 1].longitude);
        const LatLon to(updates[i].latitude, updates[i].longitude);
        EXPECT_NEAR(rhumbBearing(from, to), course, 1) << i;
    }
}

TEST_F(NmeaSource, AReplayKeepsThePaceOfTheNewestClock)
{
    // A plotter's fix every 2 s, and the instruments' a second behind it by their own clock.
    QByteArray log;
    for (int second = 0; second < 60; second += 2)
        log += rmcAt("GP", placeFields(37.5 + second / 6000.0, 23.25, 4), second)
               + rmcAt("II", placeFields(37.5 + (second - 1) / 6000.0, 23.25, 4), second - 1);
    listen("replay:" + record(log));
    pass(20s);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_NEAR(updates.last().latitude, 37.5 + 20 / 6000.0, 1e-7);
    pass(1h);
    EXPECT_EQ(updates.size(), 30);

    // A receiver whose clock is an hour off, once ahead and once behind, does not move the pace.
    QByteArray wrongClock;
    for (int second = 0; second < 60; ++second) {
        wrongClock += rmcAt("GP", placeFields(37.5 + second / 6000.0, 23.25, 4), second);
        if (second == 10 || second == 20)
            wrongClock += rmcAt("II", nearby, second + (second == 10 ? 3600 : -3600));
    }
    QTemporaryFile other;
    ASSERT_TRUE(other.open());
    other.write(wrongClock);
    other.flush();
    updates.clear();
    listen("replay:" + other.fileName());
    pass(40s);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_NEAR(updates.last().latitude, 37.5 + 40 / 6000.0, 1e-7);
}

TEST_F(NmeaSource, AReplayPlaysAMomentASecondWhenItsClockIsStuckLostOrRunsBackwards)
{
    const std::pair<const char *, QByteArray (*)(int)> clocks[] = {
        {"stuck", [](int) { return QByteArray("120000"); }},
        {"lost after the first", [](int moment) { return moment == 0 ? timeField(0) : QByteArray(); }},
        // Past the minute behind, after which a time is no longer taken for a moment just gone.
        {"running backwards", [](int moment) { return timeField(-moment); }},
    };
    for (const auto &[what, time] : clocks) {
        QByteArray log;
        for (int moment = 0; moment < 120; ++moment)
            log += momentAt(moment, time(moment));
        replay(log);
        pass(1h);
        EXPECT_TRUE(playsEachMomentAt(updates, heard, 120, [](int moment) { return moment; })) << what;
    }

    // At anchor, one moment is like the next: the minute still takes a minute at least.
    QByteArray anchored;
    for (int moment = 0; moment < 60; ++moment)
        anchored += rmc(0) + gga(0);
    replay(anchored);
    pass(1h);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_GE(heard.last(), 59s);
}

TEST_F(NmeaSource, AReplayKeepsThePaceOfAReceiverBeyondAFloodOfOthers)
{
    // A plotter's fix every 2 s, with the fixes of three hundred others between its fifth and sixth.
    QByteArray log;
    for (int second = 0; second < 20; second += 2) {
        log += rmcAt("GP", placeFields(37.5 + second / 6000.0, 23.25, 4), second);
        for (int other = 0; second == 8 && other < 300; ++other)
            log += rmcAt("II", placeFields(10 + other / 100.0, 100, 2), second + 1);
    }
    replay(log);
    pass(1h);
    ASSERT_EQ(updates.size(), 10);
    for (qsizetype moment = 0; moment < heard.size(); ++moment)
        EXPECT_EQ(heard[moment], moment * 2s) << moment;
}

TEST_F(NmeaSource, AReplayPlaysEachMomentOfAClockThatStepsBackOrStalls)
{
    // A clock that steps back after the tenth moment and runs on, as one does that learns the offset of GPS
    // time to UTC; or one that stalls as the boat moves on, and then gives the right time again. Now and then
    // with a lone stray stamp between the times before and after the step or the stall's end, or one that
    // only its place tells from the next, or a stamp of another receiver that comes late.
    struct Case {
        const char *what;
        /// How far the stamps from the eleventh moment on are behind.
        int back;
        /// How many moments give the stamp of the first of them, from \a stallAt on.
        int stall = 0;
        int stallAt = 9;
        /// A lone sentence, and the moment that it comes after.
        QByteArray lone;
        int loneAfter = 0;
        /// A break in the recording, to be sat out, before the 21st moment.
        int breakSeconds = 0;
    };
    /// At the place of \a moment.
    const auto strayAt = [](int moment, int second) {
        return rmcAt("GP", placeFields(37.5 + moment / 6000.0, 23.25, 4), second);
    };
    const auto farAt = [](int second) { return rmcAt("GP", placeFields(38.5, 24.25, 4), second); };
    const Case cases[] = {
        {"back 3 s", 3},
        {"back 18 s", 18},
        {"back 45 s", 45},
        {"a stall of 10", 0, 10},
        {"a stall of 15", 0, 15},
        {"a stall of 20", 0, 20},
        {"a stall of 30", 0, 30},
        {"a stall of 15 that goes on from where it stalled", 14, 15},
        {"back 18 s, then a stall of 10", 18, 10, 12},
        {.what = "back 18 s, then a break of 30 s", .back = 18, .breakSeconds = 30},
        {"back 18 s, and a stray stamp 12 s after the last before", 18, 0, 9, strayAt(10, 21), 10},
        {"back 18 s, and a stray stamp 7 s after the first behind", 18, 0, 9, strayAt(10, -1), 10},
        {"a stall of 15, and a stray stamp 6 s after it", 0, 15, 9, strayAt(23, 15), 23},
        {"back 18 s, and the first stamp behind at a far place before it", 18, 0, 9, farAt(-8), 9},
        {"back 18 s, and the stamp after the last before at a far place", 18, 0, 9, farAt(10), 10},
        {"back 2 h, and a stray stamp at a far place just after the step", 7200, 0, 9, farAt(10 - 7200 + 28),
         10},
        {"a stall of 15, and its end's stamp at a far place before it", 0, 15, 9, farAt(24), 23},
        {"a stall of 15, and another receiver's stamp a second after it", 0, 15, 9, rmcAt("II", nearby, 10),
         16},
    };
    for (const auto &[what, back, stall, stallAt, lone, loneAfter, breakSeconds] : cases) {
        const auto second = [&](int moment) { return moment + (moment >= 20 ? breakSeconds : 0); };
        const auto stamp = [&](int moment) {
            const int clock = moment >= stallAt && moment < stallAt + stall ? stallAt : moment;
            return timeField(second(clock) - (clock < 10 ? 0 : back));
        };
        QByteArray log;
        for (int moment = 0; moment < 60; ++moment)
            log += momentAt(moment, stamp(moment)) + (moment == loneAfter ? lone : QByteArray());
        replay(log);
        pass(1h);
        EXPECT_TRUE(playsEachMomentAt(updates, heard, 60, second)) << what;
    }
}

TEST_F(NmeaSource, AReplayPlaysEachMomentOfAStalledClockBehindThePace)
{
    // Two other receivers, whose clocks are a second apart and ahead of the stalled one, set no pace while
    // it is followed: each of its moments plays a second after the one before.
    QByteArray log;
    for (int moment = 0; moment < 40; ++moment) {
        if (moment == 10)
            log += rmcAt("II", nearby, 10) + rmcAt("IN", nearby, 11);
        log += momentAt(moment, timeField(moment >= 9 && moment < 24 ? 9 : moment));
    }
    replay(log);
    pass(1h);
    EXPECT_TRUE(playsEachMomentAt(updates, heard, 40, [](int moment) { return moment; }));
}

TEST_F(NmeaSource, AReplayTellsALoneStrayStampFromABreakInTheRecording)
{
    // A minute at 1 Hz; after its tenth moment a lone sentence stamped far off at a far place, or a break.
    const QByteArray far = placeFields(38.5, 24.25, 4);
    struct Case {
        const char *what;
        QByteArray stray;
        /// By how much the stamps from the eleventh moment on are ahead, and for how long that is sat out.
        int breakSeconds;
        int sitOut;
        /// After the twelfth moment.
        QByteArray secondStray;
    };
    const Case cases[] = {
        {"another receiver 50 s ahead", rmcAt("II", far, 60), 0, 0},
        {"the same receiver 50 s ahead", rmcAt("GP", far, 60), 0, 0},
        {"the same receiver 30 s behind", rmcAt("GP", far, -20), 0, 0},
        {"the same receiver 5 min behind", rmcAt("GP", far, -290), 0, 0},
        {"the same receiver 50 s ahead twice", rmcAt("GP", far, 60), 0, 0, rmcAt("GP", far, 75)},
        {"a break of 30 s", {}, 30, 30},
        {"a break of 10 min, not sat out", {}, 600, 0},
    };
    for (const auto &[what, stray, breakSeconds, sitOut, secondStray] : cases) {
        QByteArray log;
        for (int moment = 0; moment < 60; ++moment) {
            log += momentAt(moment, timeField(moment + (moment > 10 ? breakSeconds : 0)));
            if (moment == 10)
                log += stray;
            if (moment == 11)
                log += secondStray;
        }
        replay(log);
        pass(1h);
        EXPECT_TRUE(playsEachMomentAt(updates, heard, 60, [sitOut](int moment) {
            return moment + (moment > 10 ? sitOut : 0);
        })) << what;
    }
}

TEST_F(NmeaSource, AReplayReadsOnlyARegularFileAndBoundsItsLines)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &notAFile : {pipe, QString("/dev/zero"), folder.path()}) {
        const LocationSource source = LocationSource::parse("replay:" + notAFile).value();
        EXPECT_EQ(source.fault(), notAFile + " is not a regular file");
        EXPECT_FALSE(source.makeService(clock)->isSupported()) << qPrintable(notAFile);
    }
    EXPECT_EQ(LocationSource::parse("replay:" + pipe + "s").value().fault(), "cannot read " + pipe + "s");

    // A line many times longer than any sentence gives what a stream would give of it.
    listen("replay:" + record(QByteArray(1 << 20, 'x') + rmc(0) + QByteArray(1 << 20, '$') + "\n" + rmc(1)));
    EXPECT_EQ(LocationSource::parse("replay:" + log.fileName()).value().fault(), QString());
    pass(1h);
    EXPECT_EQ(updates.size(), 2);
}

TEST_F(NmeaSource, AReplayReadsAStretchWithoutSentencesATurnAtATime)
{
    // A regular file that holds nothing but zeros, such as a disk image given by mistake, with a fix at its
    // end.
    ASSERT_TRUE(log.open());
    ASSERT_TRUE(log.resize(qint64(64) << 20));
    ASSERT_TRUE(log.seek(log.size()));
    log.write(rmc(0));
    log.flush();
    listen("replay:" + log.fileName());
    // Each turn reads a little and leaves the rest of the app its turn.
    ASSERT_TRUE(clock.step(1h));
    EXPECT_TRUE(updates.isEmpty());
    pass(1h);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_NEAR(updates[0].latitude, 37.5, 1e-9);
}

TEST_F(NmeaSource, AReplayReadsAFloodOfSentencesATurnAtATime)
{
    // Between the sentences of one moment, another receiver's of a moment just gone, all to be played at
    // once.
    QByteArray flood;
    while (flood.size() < 4 << 20)
        flood += rmcAt("II", nearby, -1);
    replay(rmc(0) + flood + gga(0));
    ASSERT_TRUE(clock.step(1h));
    EXPECT_TRUE(updates.isEmpty() || qIsNaN(updates.last().altitude));
    pass(1h);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.last().altitude, 0);
}

TEST_F(NmeaSource, AConnectionIsMadeAgainWhenItDropsOrFallsSilentAndEndsWithItsReader)
{
    QTcpServer plotter;
    ASSERT_TRUE(plotter.listen(QHostAddress::LocalHost));
    listen(QString("nmea:127.0.0.1:%1").arg(plotter.serverPort()));
    QTcpSocket *link = nullptr;
    const auto servesAFix = [&] {
        if (!eventually([&] { return plotter.hasPendingConnections(); }))
            return false;
        updates.clear();
        link = plotter.nextPendingConnection();
        link->write(rmc());
        // A moment of a receiver that nothing is known of yet waits a little for the rest of it.
        return eventually([&] { return pass(10ms), updates.size() == 1; });
    };
    ASSERT_TRUE(servesAFix());

    pass(SocketLocation::longestSilence + SocketLocation::shortestPause);
    ASSERT_TRUE(servesAFix());

    // Time moves too slowly here for the silence to be what is noticed.
    link->abort();
    const Millis dropped = clock.sinceLaunch();
    ASSERT_TRUE(eventually([&] { return pass(10ms), plotter.hasPendingConnections(); }));
    EXPECT_LT(clock.sinceLaunch() - dropped, SocketLocation::longestSilence);
    ASSERT_TRUE(servesAFix());

    reader.reset();
    EXPECT_TRUE(eventually([&] { return link->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_FALSE(clock.step(clock.sinceLaunch() + 24h));
}

TEST_F(NmeaSource, ALinkFollowsOneReceiver)
{
    QTcpServer plotter;
    ASSERT_TRUE(plotter.listen(QHostAddress::LocalHost));
    listen(QString("nmea:127.0.0.1:%1").arg(plotter.serverPort()));
    ASSERT_TRUE(eventually([&] { return plotter.hasPendingConnections(); }));
    QTcpSocket *link = plotter.nextPendingConnection();
    link->write(rmc(0) + gga(0) + rmcAt("II", nearby, 0));
    ASSERT_TRUE(eventually([&] { return pass(10ms), updates.size() == 1; }));

    pass(NmeaReading::longestSilence);
    link->write(rmcAt("II", nearby, 10));
    ASSERT_TRUE(eventually([&] { return pass(10ms), updates.size() == 2; }));
    EXPECT_LT(updates[0].latitude, updates[1].latitude);
}

TEST_F(NmeaSource, ALinkHearsAReceiverWholeThoughItsSentencesComeApartAndPassesOverASimulatedOne)
{
    QTcpServer plotter;
    ASSERT_TRUE(plotter.listen(QHostAddress::LocalHost));
    listen(QString("nmea:127.0.0.1:%1").arg(plotter.serverPort()));
    ASSERT_TRUE(eventually([&] { return plotter.hasPendingConnections(); }));
    QTcpSocket *link = plotter.nextPendingConnection();
    // Lets the app read what was sent before the next is sent.
    const auto send = [&](const QByteArray &bytes) {
        link->write(bytes);
        static_cast<void>(eventually([] { return false; }, 50ms));
    };

    // A plotter in demo mode, as a server writes its fix: an RMC without a mode, then a GGA that tells.
    const QByteArray demo = "3800.000,N,02400.000,E";
    for (int second = 0; second < 3; ++second) {
        send(sentence("GPRMC," + timeField(second) + ",A," + demo + ",5.0,90.0,050324,,"));
        send(sentence("GPGGA," + timeField(second) + ',' + demo + ",8,08,1.0,10.0,M,35.0,M,,"));
    }
    // A receiver that writes GPGGA with five decimals and an HDOP of 8, and GNRMC with four at 6 kn.
    for (int second = 3; second < 8; ++second) {
        const double lat = 37.5 + second * 1e-4;
        send(sentence("GPGGA," + timeField(second) + ',' + placeFields(lat, 23.25, 5) + ",1,08,8.0,"
                      + QByteArray::number(second) + ",M,35.0,M,,"));
        send(sentence("GNRMC," + timeField(second) + ",A," + placeFields(lat, 23.25, 4)
                      + ",6.0,45.0,050324,,,A"));
    }
    ASSERT_TRUE(eventually([&] { return !updates.isEmpty() && updates.last().altitude == 7; }));
    EXPECT_TRUE(
        std::ranges::none_of(updates, [](const LocationUpdate &update) { return update.latitude > 37.9; }));
    // Two ways of writing are one receiver only once they have given two moments alike, and the first
    // moment may be heard in pieces; from then on each position has all of the receiver's values.
    for (qsizetype i = 2; i < updates.size(); ++i) {
        EXPECT_NEAR(updates[i].speed, 6 * 1852 / 3600.0, 1e-9) << i;
        EXPECT_EQ(updates[i].accuracy, 48) << i;
        EXPECT_FALSE(qIsNaN(updates[i].altitude)) << i;
    }
    EXPECT_GE(updates.size(), 5);
}

TEST_F(NmeaSource, GpsdIsFoundWhenItStartsLateAndAgainAfterItWasKilled)
{
    const QString port = QString::number(freePort());
    const QString file = record(passage(60));
    listen("gpsd:127.0.0.1:" + port);
    const QTemporaryDir sockets;
    for (int run = 0; run < 2; ++run) {
        ChildProcess gpsfake("env",
                             {"TMPDIR=" + sockets.path(), "gpsfake", "-q", "-P", port, "-c", "0.05", file});
        updates.clear();
        ASSERT_TRUE(eventually([&] { return pass(20ms), updates.size() > 10; }))
            << qPrintable(gpsfake.errors());
        EXPECT_NEAR(updates.last().latitude, 37.5, 1e-6);
        EXPECT_NEAR(updates.last().speed, 5.144, 0.001);
        EXPECT_EQ(updates.last().accuracy, 12);
    }
    // gpsd leaves its shared memory behind, under a key that gpsfake makes of the port.
    shmctl(shmget(0x47700000 + port.toInt(), 0, 0), IPC_RMID, nullptr);
}

} // namespace
} // namespace pelorin
