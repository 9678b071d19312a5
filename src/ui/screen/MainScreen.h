#pragma once

#include "platform/View.h"
#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class Activity;
class FrameClock;
class TapDispatcher;
struct Stage;

enum class Panel { Setup, Ready, Sending };

/// The reporting panel, its info strip and the settings button: which of them show, and what a tap on
/// them asks for.
class MainScreen : public QObject
{
    Q_OBJECT

public:
    MainScreen(FrameClock &frames, TapDispatcher &taps, const Stage &stage, const Activity &activity);

    std::function<bool()> isSetUpIncomplete;
    std::function<bool()> isReporting;
    std::function<bool()> isDrawerOpen;

    /// The main screen's share of ScreenLayout::fixUpButtons().
    void place();
    void checkVeskClicks(QPointF point);

signals:
    void voyageFormRequested();
    void setUpRequested();
    void stopRequested();
    void statusRequested();
    void drawerRequested();
    /// The strip is visible, and its texts are to be filled.
    void infoStripShown();

private:
    void placeVeskClip();
    void placeVeskInfoClip();
    TapSteps request(void (MainScreen::*signal)());

    FrameClock &frames_;
    TapDispatcher &taps_;
    const Stage &stage_;
    const Activity &activity_;
    std::optional<Panel> veskClipPosition_;
};

} // namespace pelorin
