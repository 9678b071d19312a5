#pragma once

#include <QObject>

namespace pelorin {

class Activity;
class Alarms;
class Clock;
class DialogView;
class KeepAwake;
class Notifier;
class OptionStore;
class ReportingState;
class Reports;
class Toast;

/// Brings the app to the front with a warning when a position report is lost in the background, and
/// withdraws the warning when the service answers again.
class SendErrorWarning : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        const Clock &clock;
        Alarms &alarms;
        OptionStore &store;
        const Activity &activity;
        Toast &toast;
        DialogView &dialogs;
        const ReportingState &state;
        const Reports &reports;
        KeepAwake &keepAwake;
        Notifier &notifier;
    };

    explicit SendErrorWarning(const Needs &needs);

    void initAlarm();
    void cancelAlarms();

    bool isDontShowErrorSendingWarning() const { return isDontShowErrorSendingWarning_; }
    void doDontShowErrorSendingWarning(bool dontShow);

signals:
    /// An open settings drawer has to show the new choice.
    void choiceChanged();

private:
    void warnWhenUnseen();
    void startAlarm();
    void alarmHandler();
    void withdraw();
    void drawTick();
    void remindOfTheSetting();

    Needs use_;
    bool isDontShowErrorSendingWarning_ = false;
    /// The warning took the place of the status dialog.
    bool wasVeskPosition_ = false;
};

} // namespace pelorin
