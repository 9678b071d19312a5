#pragma once

#include <QMargins>
#include <QSize>

namespace qx {
struct Globals;
}

namespace pelorin {

class DeviceInfo;
class OptionStore;
class Surface;

/// Measures the screen for the layout code: its density and class, the scales, and the insets that the
/// system bars take. Lengths are in surface pixels; a field holds what was last read.
class DeviceMeasures
{
public:
    /// Layouts are drawn this many units wide; `buttonsScale` turns units into pixels.
    static constexpr int designWidth = 320;

    struct Needs {
        DeviceInfo &info;
        const Surface &surface;
        OptionStore &store;
        qx::Globals &global;
    };

    explicit DeviceMeasures(Needs needs);
    Q_DISABLE_COPY_MOVE(DeviceMeasures)

    /// Sets the three scales from the screen, in place of any that the user chose.
    void autoDetectSizes();
    /// Also hands the scale to the tile-map engine.
    void setObjectsScale(double scale);
    /// Measures the diagonal again, and sets both classes from it.
    void checkForFullscreen();
    void checkIsTablet();
    /// Measures the density too.
    void getDeviceInches();
    void calculateDPI();
    void calculateRealStageDimensions();
    void calculateYearClass();
    void getDeviceAPILevel();

    /// Brings all insets up to date.
    void readInsets();
    void getMaxStatusBarHeight();
    /// Takes the height that getMaxStatusBarHeight() read last.
    void getStatusBarHeight();
    void getNavigationBarHeight();
    bool hasNavigationBarDown() const { return navigationBarRoom().height() != 0; }
    bool hasNavigationBarRight() const { return navigationBarRoom().width() != 0; }
    void fixStatusBarColor(bool isNight);
    void setStatusBar();

    int dpi = 0;
    int xdpi = 0;
    int ydpi = 0;
    double deviceInches = 0;
    /// A launch that keeps the stored scales leaves both classes false until checkForFullscreen().
    bool istablet = false;
    /// Dialogs use the whole window.
    bool iswindowfull = false;
    int yearClass = 9999;
    /// 0 until the start-up wiring reads it.
    int deviceAPILevel = 0;

    double buttonsScale = 1;
    double buttonsScaleAR = 1;
    double objectsScale = 1;

    int realScreenWidth = 0;
    int realScreenHeight = 0;
    int realScreenMinSize = 0;
    int realScreenMaxSize = 0;

    int maxstatusbar = 0;
    /// The top, bottom, right and left insets.
    int addstatusbar = 0;
    int addnavigationbar = 0;
    int addnavigationbarwidth = 0;
    int addnavigationalbaroffsetX = 0;
    QMargins cutoutforheight;

    // Set by the debug console.
    bool isforcetablet = false;
    bool isforcephone = false;
    /// Replaces the status bar's height unless it is 0.
    int debugStatusBar = 0;

private:
    void completeScales();
    void reserveRoom();
    int shortSide() const;
    bool isPortrait() const;
    /// How much larger the surface is than the full screen.
    QSize navigationBarRoom() const;
    void getNavigationBarHeightUsingCutout();

    Needs use_;
    /// The short and the long side of the full screen at the last save.
    int prevwidth_ = 0;
    int prevheight_ = 0;
    bool hasdetectedsizes_ = false;
    bool hasFixedIOSSizes_ = false;
    bool hasFixedIpadProSizes_ = false;
};

} // namespace pelorin
