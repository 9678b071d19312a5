#pragma once

#include "format/LatLon.h"

#include <QObject>

#include <functional>
#include <optional>

namespace pelorin {

class Clock;
class DeviceInfo;
class DeviceMeasures;
class OptionStore;
class ScreenLayout;
class Surface;
class View;

enum class MapView { Day, Night, Auto };
enum class TextColor { Black, Grey, LightBlue, Cyan, Blue, MediumBlue, Green, Red, Yellow, White };

/// Chooses between the day and the night look, and applies it. The artwork follows by itself.
class Theme : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        const Clock &clock;
        Surface &surface;
        DeviceInfo &info;
        OptionStore &store;
        DeviceMeasures &measures;
        ScreenLayout &layout;
    };

    /// What the sun rule of MapView::Auto goes by.
    struct Passage {
        LatLon position;
        bool isReporting = false;
    };

    explicit Theme(const Needs &needs);

    /// The chosen theme. It is saved but never read back, so every launch starts by day.
    std::optional<MapView> mapview;
    /// The theme follows the system's dark mode.
    bool isDarkThemeAuto = false;
    /// Without a value while there is no fix.
    std::function<std::optional<Passage>()> passage;

    /// The applied theme.
    bool isNight() const { return isNight_; }

    void applyAtStartUp();
    /// Applies `mapview`.
    void setTheme() { apply(mapview == MapView::Night); }
    void setToDay() { apply(false); }
    void setToNight() { apply(true); }
    void setToAuto();
    void checkAndFixThemeifAuto();
    void checkFixNightDay();
    /// Colours the system's status bar and navigation bar.
    void fixBarColors();

    /// For a text whose colour the code chooses.
    void fixTextColor(const View &text, TextColor color) const;

signals:
    /// Comes before the relayout.
    void applied();

private:
    void apply(bool night);
    void paint(bool night);
    void getMapViewFromAuto();

    Needs use_;
    bool isNight_ = false;
};

} // namespace pelorin
