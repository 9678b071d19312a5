#pragma once

/// Recordings of a boat's NMEA network, shaped like the networks of real boats, and the judge of what a
/// location source delivers of one, as a skipper would judge it.
///
/// A boat sails at about 6 kn at 57 N, on steady legs with turns between them. Each receiver on board
/// writes its own place, a few metres from the others', with its own speed, course, altitude and HDOP;
/// instruments, routes and AIS traffic come in between, each at its offset within its second.

#include "platform/LocationService.h"

#include <QList>

namespace pelorin::network {

enum class Shape {
    /// A plotter's receiver that writes RMC without a mode, GGA and a GLL a second ahead every 2 s; a
    /// second receiver's RMC every 4 s; an instrument bus that repeats the plotter's RMC every second, late,
    /// at times of its own; heading, depth, log, temperature, wind, route, satellites and AIS.
    Yacht,
    /// Two receivers alike in all their ways, 3 m apart, interleaved RMC, RMC, GGA, GGA by a multiplexer
    /// that now and then swaps the two.
    Twins,
    /// A receiver whose GGA carries the next second's time.
    GgaAhead,
    /// An instrument's coarse GGA, 4 m off, between a receiver's RMC and GGA.
    CoarseGga,
    /// Five receivers of five talkers, 3 m apart, whose RMCs all come before their GGAs.
    FiveTalkers,
    /// One receiver that writes GNRMC with four decimals and GPGGA with five, either first.
    MixedTalkers,
    /// A receiver that writes GGA and VTG, and no RMC.
    GgaWithVtg,
    /// A receiver that writes only RMC, without a mode, on a busy network.
    RmcOnly,
    /// A plotter in demo mode, sailing elsewhere in every way of writing a simulated fix, heard before the
    /// receiver each second.
    Demo,
};

inline constexpr Shape shapes[] = {Shape::Yacht,      Shape::Twins,       Shape::GgaAhead,
                                   Shape::CoarseGga,  Shape::FiveTalkers, Shape::MixedTalkers,
                                   Shape::GgaWithVtg, Shape::RmcOnly,     Shape::Demo};

const char *nameOf(Shape shape);

/// Bytes written on the link at once, at a moment since the start of the recording.
struct Chunk {
    Millis at;
    QByteArray bytes;
};

/// What one receiver told of one moment, as it wrote it; NaN where it wrote nothing.
struct Moment {
    /// Its time, in seconds from the start of the recording.
    int second = 0;
    /// Its true place, which each of its sentences rounds to its decimals.
    double latitude = qQNaN();
    double longitude = qQNaN();
    /// In m/s.
    double speed = qQNaN();
    /// In degrees; where the receiver writes none, the course that it sails.
    double course = qQNaN();
    double altitude = qQNaN();
    /// 6 m times its HDOP.
    double accuracy = qQNaN();
    /// When the first of its sentences was written.
    Millis written{};
};

/// A way in which a receiver writes its positions.
struct Way {
    QByteArray talker;
    int decimals = 0;
};

/// One receiver's moments.
struct Track {
    QByteArray name;
    /// Seconds between its moments.
    int interval = 1;
    QList<Way> ways;
    QList<Moment> moments;

    /// How far in minutes of arc its places, written in its coarsest way, may be from the true ones.
    double rounding() const;
};

struct Recording {
    QList<Chunk> chunks;
    /// That of the receiver to be followed first, then those of the others that write positions.
    QList<Track> tracks;

    QByteArray bytes() const;
};

/// \a seconds of \a shape; the same seed gives the same recording.
Recording record(Shape shape, quint32 seed, int seconds);

/// How the updates were taken from the recording.
enum class Source {
    /// Its chunks handed to the reading one after the other, each at its moment, without a socket.
    Reading,
    /// Its chunks written over a link, each at its moment.
    Link,
    /// Played from a file.
    Replay,
};

struct Delivery {
    LocationUpdate update;
    /// When it was delivered, on the clock of the recording.
    Millis heard{};
};

enum class Fault {
    /// Of no moment of the followed receiver: of another receiver, or of none.
    OffTrack,
    /// Of a moment already delivered, or older than one delivered.
    Repeated,
    /// Unknown, or more than 0.5 kn off any speed of the followed receiver near its moment.
    Speed,
    /// Unknown where the receiver told one, or not one that it told near the moment.
    Altitude,
    /// Not 6 m times an HDOP that the receiver told near the moment, or unknown.
    Accuracy,
    /// The course made good since the update before, off the receiver's own by more than its rounding.
    Course,
    /// On a link, delivered more than 0.5 s after the first sentence of its moment came.
    Late,
    /// In a replay, played more than a second off the pace of its time.
    Pace,
    /// A moment of the followed receiver that was never delivered.
    Missed,
};

inline constexpr int faultCount = int(Fault::Missed) + 1;

/// What a skipper would find wrong with the updates, by kind, with the first case of each.
struct Verdict {
    int updates = 0;
    /// Of the followed receiver.
    int moments = 0;
    int counts[faultCount] = {};
    QString examples[faultCount];

    int count(Fault fault) const { return counts[int(fault)]; }
    bool isSound() const;
    /// One line for the record of a run: the figures, and the first case of each fault.
    QString summary() const;
};

Verdict judge(const Recording &recording, const QList<Delivery> &deliveries, Source source);

/// What \a source delivers of \a chunks. Over a link, each chunk is written at its moment on a virtual
/// clock, and read by the app before the clock moves on.
QList<Delivery> deliver(const QList<Chunk> &chunks, Source source);

} // namespace pelorin::network
