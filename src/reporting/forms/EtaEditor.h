#pragma once

#include "format/Dates.h"
#include "platform/Clock.h"

namespace pelorin {

class DialogView;
class EtaEntry;
class FrameClock;
class Surface;
struct VoyageDetails;

/// The dialog in which the user dials the time of arrival, in local time or in UTC.
class EtaEditor
{
public:
    struct Needs {
        Surface &surface;
        FrameClock &frames;
        DialogView &dialogs;
        VoyageDetails &voyage;
    };

    explicit EtaEditor(const Needs &needs);
    Q_DISABLE_COPY_MOVE(EtaEditor)

    /// Where OK and Close lead.
    Action backToForm;

    void doVeskETA();
    /// The ETA in the zone that the user chose last: "5 Mar 14:30 LT".
    QString etaText() const;

private:
    QString &eta() const;
    void addSlidersETA();
    void putVeskETAbuttons();
    void setETAdate();
    void switchTo(Zone zone);

    Needs use_;
    Zone ETAtime_ = Zone::Local;
    /// It lives as long as the dialog is open.
    EtaEntry *entry_ = nullptr;
};

} // namespace pelorin
