#pragma once

#include "reporting/records/VesselRecord.h"
#include "reporting/records/VoyageDetails.h"

#include <QList>

class QJsonValue;

namespace pelorin {

class Clock;
class OptionStore;

/// What the app reports about: the user's vessels, of which one may be selected, and the planned voyage.
/// The forms edit the fields; every save of the options keeps them.
class MyVessels
{
public:
    MyVessels(OptionStore &store, Clock &clock);
    Q_DISABLE_COPY_MOVE(MyVessels)

    /// Null when none is selected. It points into the list.
    const VesselRecord *selectedVessel() const;
    /// A voyage without destination that is under way and arrives now.
    void resetMyVoyage();

    /// In the order they were added.
    QList<VesselRecord> myVesselsList;
    /// Counts from 1; 0 is none.
    int myVesselSelected = 0;
    VoyageDetails myVoyage;

private:
    void loadVoyage(const QJsonValue &stored);

    Clock &clock_;
};

} // namespace pelorin
