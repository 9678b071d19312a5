#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <map>

namespace pelorin {

class DeviceModes;

struct Alarm {
    int id = 0;
    QDateTime due;
    QString data;
    /// Unless set, the alarm waits for the end of the device's idle mode.
    bool allowedWhileIdle = false;
    bool launchesApp = false;
};

/// Rings alarms, also while the app is in the background.
class Alarms : public QObject
{
    Q_OBJECT

public:
    Alarms(Clock &clock, DeviceModes &modes);

    /// Takes the place of a pending alarm with the same id.
    void set(const Alarm &alarm);
    void cancelAll();

signals:
    void fired(const QString &data);
    /// For the device: the app is to be brought to the front. It follows fired(), so the app still
    /// finds itself in the background when it hears of the alarm.
    void launchWanted();

private:
    void ring(const Alarm &alarm);
    void ringDeferred();

    Clock &clock_;
    DeviceModes &modes_;
    std::map<int, Timer> timers_;
    std::map<int, Alarm> deferred_;
};

} // namespace pelorin
