#pragma once

#include <QStringList>

namespace pelorin {

class DeviceInfo;
class DeviceMeasures;
class Identity;
class ScreenLayout;
class ScreenLog;
class Surface;

enum class ReadOut {
    // These have no text of their own.
    StaticMapLoads,
    FrameRate,
    Launch,
    MapView,
    Tiles,
    CachedTiles,
    TileLoads,
    MapScale1,
    MapScale2,
    Extra,

    ScreenSizes,
    BarHeights,
    Density,
    YearClass,
    AppServer,
    OS,
    Model,
    ApiLevel,
    Theme,
    DisplayCutout,
};

/// The modes in which the on-screen log takes no log lines, and can show facts about the device instead.
class ScreenReadOuts
{
public:
    struct Needs {
        const Surface &surface;
        const DeviceInfo &info;
        const DeviceMeasures &measures;
        const Identity &identity;
        const ScreenLayout &layout;
        ScreenLog &log;
    };

    explicit ScreenReadOuts(const Needs &needs);

    /// Shows the log's field, with the lines that it has.
    void setMode(ReadOut mode);
    /// Fills the field for the mode, if the log is in one.
    void checkAndPlaceDebugText();

private:
    QStringList lines() const;
    QStringList screenSizes() const;
    QStringList barHeights() const;
    QStringList density() const;
    QStringList displayCutout() const;
    QString interfaceStyle() const;

    Needs use_;
    ReadOut mode_ = ReadOut::Extra;
};

} // namespace pelorin
