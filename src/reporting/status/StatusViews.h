#pragma once

#include "platform/View.h"

#include <QObject>

namespace pelorin {

class Connectivity;
class DialogView;
class LocationFeed;
class MyVessels;
class ReportingState;
struct Units;

/// Fills the status dialog and the info strip. A new fix alone refreshes neither, so that the screen
/// can rest between reports.
class StatusViews : public QObject
{
public:
    static constexpr QLatin1String dialogId{"veskPosition"};

    struct Needs {
        const Units &units;
        View veskInfoClip;
        DialogView &dialogs;
        const Connectivity &connectivity;
        const ReportingState &state;
        const MyVessels &vessels;
        const LocationFeed &feed;
    };

    explicit StatusViews(const Needs &needs);

    void doVeskPosition();
    /// Fills whichever of the two is showing.
    void refresh();

private:
    void putVeskPosition();
    void putFix();
    void putProgress();
    void putVeskInfoClip();
    QString countsLine() const;
    void put(const QString &name, const QString &text, const char *tone = nullptr) const;

    Needs use_;
};

} // namespace pelorin
