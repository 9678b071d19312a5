/*
 * Writes the options that a returning user would have on disk, then offers the steps that launch
 * the app, start a cruise and feed it positions. The constructor goes through store(), as a test
 * may do before its launch. Afterwards launchReady() and startReporting() bring the app to the
 * point where sail() can move the shared `position` and send it with fix(), while notifications()
 * reads the outcome back from the app's state.
 */
#include "support/Sailing.h"

#include "platform/Storage.h"

namespace pelorin {
namespace {

constexpr Millis fixPeriod = 5s;
// A minute of latitude is a nautical mile, so this is 0.0072 miles in 5 s, about 5.2 knots.
constexpr double degreesPerFix = 0.00012;

} // namespace

Sailing::Sailing()
{
    const standin::Account account = standin::demoAccount();
    store("istrylogin", "true");
    store("loginusername", account.email);
    store("loginpassword", account.password);
    store("myVesselSelected", 1);
    store("myVesselsList", QJsonArray{QJsonObject{
                               {"sname", "ALBA"},
                               {"mmsi", "237012345"},
                               {"callsign", "SV1234"},
                               {"stype", "Sailing Vessel"},
                               {"stypecode", "36"},
                               {"subtypecode", "1"},
                               {"role", "Captain/Owner"},
                               {"slength", 12},
                               {"swidth", 4},
                           }});
    storeDestination("Piraeus");
}

void Sailing::store(const QString &key, const QJsonValue &value)
{
    Storage storage(options.dataDir, Storage::Durability::Kill);
    // Each call opens the folder anew, so it loads what earlier calls wrote before it adds its own
    // key.
    storage.load();
    storage.setOption(key, value);
    storage.commit();
}

void Sailing::storeDestination(const QString &destination)
{
    store("myVoyage", QJsonObject{
                          {"destination", destination},
                          {"eta", "2024/03/05 14:30:00"},
                          {"etaUTC", "2024/03/05 14:30:00"},
                          {"status", "Underway by Sail"},
                          {"statuscode", "8"},
                          {"draught", "1.8"},
                      });
}

void Sailing::launchReady()
{
    launch();
    wait(3s);
}

void Sailing::tapStart()
{
    tap("veskClip.bStart");
    tap("fasaDown.bStartCruising");
}

void Sailing::startReporting()
{
    tapStart();
    tap("messageClip.bClose");
    fix();
}

void Sailing::fix(double accuracy, double speed)
{
    run(QString::asprintf("fix %.7f %.7f %g %g 2.5", position.latitude, position.longitude, accuracy, speed));
}

void Sailing::sail(Millis time)
{
    // A time that is no multiple of the period is rounded up: 12 s gives three fixes and takes 15
    // s.
    for (Millis sailed{}; sailed < time; sailed += fixPeriod) {
        wait(fixPeriod);
        position.latitude += degreesPerFix;
        fix();
    }
}

QStringList Sailing::notifications()
{
    QStringList lines;
    for (const QJsonValue &one : state("notifications").toArray()) {
        // A missing member counts as 0, which reads as showing. Seconds are cut off, so 1999 ms
        // gives "in 1 s".
        const qint64 dueIn = one["dueInMs"].toInteger();
        lines.append(one["body"].toString()
                     + (dueIn > 0 ? QStringLiteral(" in %1 s").arg(dueIn / 1000) : QString()));
    }
    return lines;
}

} // namespace pelorin
