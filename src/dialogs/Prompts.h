#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class Browser;
class DialogView;
class OptionStore;
class UnitOptions;
struct BuildSettings;

/// The small dialogs that belong to no feature: rating, updating, the time format, and plain notices.
class Prompts : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        const BuildSettings &settings;
        Browser &browser;
        OptionStore &store;
        UnitOptions &units;
        DialogView &dialogs;
    };

    explicit Prompts(const Needs &needs);

    bool isWillBeVisibleGotIt() const { return isWillBeVisibleGotIt_; }

signals:
    /// "Rate", "Later" or "Cancel".
    void ratingAnswered(const QString &answer);
    void estimatedAccepted();
    void exitConfirmed();

private:
    void defineRating();
    void defineUpdate();
    void defineTime();
    void defineNotices();
    void define(const QString &id, TapTable taps);

    void doRateNow();
    void doRateLater();
    void doUpdateNow();
    void doMustUpdateNow();
    void downloadPelorin();
    void putTimeMessage();

    Needs use_;
    int ratecounter_ = 0;
    bool isWillBeVisibleGotIt_ = false;
};

} // namespace pelorin
