// Reads an NMEA log as the app reads a link or a replay, on a virtual clock, and prints each position
// handed on to the app as one JSON object a line.

#include "drive/device/VirtualClock.h"
#include "platform/linux/location/NmeaLink.h"
#include "platform/linux/location/ReplayLocation.h"

#include <QFile>

#include <cstdio>
#include <iostream>

using namespace pelorin;

namespace {

constexpr int badUse = 2;
constexpr auto usage = "usage: pelorin-nmea --link FILE | --replay FILE";

/// Between the lines of one second on a serial link.
constexpr Millis lineGap = 10ms;
/// Enough for a link to give what it still holds once the log has ended.
constexpr Millis afterTheEnd = 5s;
/// Later than any replay ends: it sits out no break longer than a minute.
constexpr Millis never = std::chrono::years(100);

QByteArray number(double value, int digits)
{
    return std::isnan(value) ? "null" : QByteArray::number(value, 'g', digits);
}

/// \a update as the app's readers get it, with the receiver's time and course of \a fix.
void print(Millis at, const NmeaReading::Fix &fix, const LocationUpdate &update)
{
    const QTime time = fix.time;
    const QByteArray timeText =
        time.isValid() ? '"' + time.toString("hh:mm:ss.zzz").toLatin1() + '"' : "null";
    // Twelve digits place a fix to well within a millimetre.
    const QByteArray line =
        "{\"at\": " + QByteArray::number(qint64(at.count())) + ", \"time\": " + timeText
        + ", \"lat\": " + number(update.latitude, 12) + ", \"lon\": " + number(update.longitude, 12)
        + ", \"speed\": " + number(update.speed, 10) + ", \"course\": " + number(fix.course, 10)
        + ", \"altitude\": " + number(update.altitude, 10) + ", \"accuracy\": " + number(update.accuracy, 10)
        + "}\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}

/// The whole second of the day of the time of the RMC, GGA or GLL that begins at \a start of \a line.
std::optional<int> secondAt(const QByteArray &line, qsizetype start)
{
    const QList<QByteArray> fields = line.mid(start).split(',');
    const QByteArray kind = fields[0].size() == 6 ? fields[0].right(3) : QByteArray();
    const qsizetype index = kind == "RMC" || kind == "GGA" ? 1 : kind == "GLL" ? 5 : -1;
    if (index < 0 || index >= fields.size() || fields[index].size() < 6)
        return std::nullopt;
    const QByteArray hhmmss = fields[index].left(6);
    if (!std::ranges::all_of(hhmmss, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return hhmmss.left(2).toInt() * 3600 + hhmmss.mid(2, 2).toInt() * 60 + hhmmss.mid(4).toInt();
}

/// The same of the first such sentence in \a line, which may follow binary traffic.
std::optional<int> secondOf(const QByteArray &line)
{
    for (qsizetype start = line.indexOf('$'); start >= 0; start = line.indexOf('$', start + 1)) {
        if (const std::optional<int> second = secondAt(line, start))
            return second;
    }
    return std::nullopt;
}

/// Brings \a log as a serial link would: the first sentence of each new second of its stamps a second after
/// that of the second before, or at once where that second's lines took longer, and each other line
/// 10 ms after the one before it.
void overALink(const QByteArray &log)
{
    drive::VirtualClock clock(QDateTime::fromSecsSinceEpoch(0), 1);
    NmeaLink link(clock,
                  [](const NmeaReading::Fix &fix, Millis now) { print(now, fix, plausible(fix.update)); });
    Millis at{};
    std::optional<Millis> secondBegan;
    std::optional<int> lastSecond;
    for (qsizetype from = 0; from < log.size();) {
        const qsizetype end = log.indexOf('\n', from);
        const qsizetype next = end < 0 ? log.size() : end + 1;
        const QByteArray line = log.mid(from, next - from);
        if (from > 0)
            at += lineGap;
        from = next;
        if (const std::optional<int> second = secondOf(line); second && second != lastSecond) {
            if (secondBegan)
                at = std::max(at, *secondBegan + 1s);
            secondBegan = at;
            lastSecond = second;
        }
        while (clock.step(at)) {
        }
        link.receive(line);
    }
    const Millis end = clock.sinceLaunch() + afterTheEnd;
    while (clock.step(end)) {
    }
}

void inAReplay(const QString &fileName)
{
    drive::VirtualClock clock(QDateTime::fromSecsSinceEpoch(0), 1);
    ReplayLocation replay(clock, fileName);
    NmeaReading::Fix played;
    replay.observe([&played](const NmeaReading::Fix &fix, Millis) { played = fix; });
    const std::unique_ptr<LocationReader> reader =
        replay.read(0ms, [&](const LocationUpdate &update) { print(clock.sinceLaunch(), played, update); });
    while (clock.step(never)) {
    }
}

int refuse(const QByteArray &why)
{
    std::cerr << "pelorin-nmea: " << why.constData() << '\n';
    return badUse;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc == 3 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "--link" && mode != "--replay")
        return refuse(usage);
    const QString fileName = QFile::decodeName(argv[2]);
    QFile file(fileName);
    if (!ReplayLocation::open(file))
        return refuse("cannot read " + QFile::encodeName(fileName));
    if (mode == "--link")
        overALink(file.readAll());
    else
        inAReplay(fileName);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
