#pragma once

#include <QObject>

namespace pelorin {

class OptionStore;

/// How reporting stands and how it is set: what the feed, the reports, the forms and the settings share.
class ReportingState : public QObject
{
    Q_OBJECT

public:
    explicit ReportingState(OptionStore &store);

    /// Reporting is on. It is not stored, so every launch begins idle. Only ReportingEngine writes it.
    bool isvesksending = false;
    /// The start came from a notification, and opens no dialog.
    bool isStartVeskSilent = false;
    /// A static report must succeed before the next position report.
    bool isveskforcestatic = true;
    /// The next accepted fix runs the over-water check.
    bool isveskforcecheck = true;
    /// So many further accepted fixes each send a static report.
    int veskNewVesselCounter = 0;

    /// Minutes.
    double veskPositionInterval = 1;
    int veskStaticInterval = 10;
    /// Passed on to the service with each position.
    int veskNotificationInterval = 3;

    // Counted since the start.
    int vesksentcount = 0;
    int vesksuccessfulcount = 0;
    /// Also starts over when a voyage is taken up again.
    int vesksuccessfulcountPerSession = 0;
    int vesksentcountStatic = 0;
    int vesksuccessfulcountStatic = 0;
    /// The local times of the last successful reports.
    QString lastVeskPosTime;
    QString lastVeskStaticTime;

    /// The status line; one that begins with "Error" tells of a failure.
    QString veskSendingStatus;
    static inline const QString acquiringLocation = QStringLiteral("Acquiring location...");

signals:
    /// Reporting is about to record into the selected voyage, so nothing may select another from now on.
    void aboutToStart();
};

} // namespace pelorin
