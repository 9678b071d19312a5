#pragma once

/// A few minutes of a whole yacht's NMEA network as a recorder on board writes it, and what each
/// receiver wrote of its positions, to judge the app's reports by.

#include <QByteArray>
#include <QList>
#include <QtNumeric>

namespace pelorin::yacht {

/// The instrument bus is none: it only repeats the plotter's RMC.
enum class Receiver { Plotter, Second };

/// A position as a receiver wrote it, and what came with it.
struct Written {
    Receiver receiver = Receiver::Plotter;
    /// The time that its sentence carries, in seconds from the recording's first.
    int second = 0;
    /// In degrees, as written: rounded to the receiver's decimals of a minute.
    double latitude = 0;
    double longitude = 0;
    /// What an RMC gives.
    double knots = qQNaN();
    /// What a GGA gives.
    double altitude = qQNaN();
    double hdop = qQNaN();
};

/// Sailed at one course, on the plain grid of latitude and longitude, until the next leg starts.
struct Leg {
    int start = 0;
    int course = 0;
};

struct Recording {
    QByteArray nmea;
    /// In the order of their times.
    QList<Written> positions;
    QList<Leg> legs;
    int seconds = 0;
};

/// Four minutes at about 6 knots, north and then, after a turn to starboard, east, in the stand-in's open
/// sea: the plotter's receiver (talker GP, three decimals of a minute) writes an RMC without a mode and a GGA
/// every 2 s, and with them a GLL that already carries the next second's time and place; a second receiver a
/// few metres away (GP, five decimals, times in hundredths) writes only an RMC, every 4 s; the instrument bus
/// (II) repeats the plotter's last RMC every second, 1 or 2 s late, between its heading, depth, log, water
/// temperature and wind; the plotter's route, satellites and AIS traffic come in between.
Recording sailPassage();

} // namespace pelorin::yacht
