#pragma once

#include "service/Chart.h"
#include "support/Scenario.h"

#include <QJsonArray>

namespace pelorin {

/// A scenario whose skipper has been here before: the first launch finds an account that stays signed in,
/// the vessel ALBA and a voyage to Piraeus.
class Sailing : public Scenario
{
protected:
    Sailing();

    /// Changes a stored option, before a launch.
    void store(const QString &key, const QJsonValue &value);
    void storeDestination(const QString &destination);

    /// Launches, and waits for the silent login.
    void launchReady();
    /// Taps Start on the panel and in the voyage form.
    void tapStart();
    /// Starts, closes the notice, and spends the update that every feed drops.
    void startReporting();

    /// Delivers one update at `position`.
    void fix(double accuracy = 5, double speed = 2.6);
    /// Sails north at about five knots, with a fix every five seconds.
    void sail(Millis time);

    QJsonObject voyage(qsizetype index = 0) { return state("voyages")[index].toObject(); }
    /// "body" for a notification that shows, "body in N s" for one that is pending.
    QStringList notifications();

    standin::Place position = standin::atSea;
};

} // namespace pelorin
