#pragma once

#include <QObject>
#include <QSize>

#include <optional>

namespace pelorin {

class Clock;
class DeviceMeasures;
class Governor;
class Surface;

/// Keeps the artwork's measures in step with the surface, the button size and the system bars, and
/// tells those whose views depend on them.
class ScreenLayout : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        Surface &surface;
        DeviceMeasures &measures;
        Governor &governor;
    };

    explicit ScreenLayout(const Needs &needs);

    /// Lays the stage out, and follows every resize and rotation from now on.
    void start();
    /// The whole relayout. The first request after launch only renews the measures.
    void reloadMap();
    /// The main-screen pass: to be called when what the main screen shows may have changed.
    void fixUpButtons();

    /// "portrait" or "landscape".
    QString getScreenOrientation() const;

signals:
    /// The artwork has new measures; whatever is bound to the old ones is to be rebuilt.
    void placeAllElementsAfterResize();
    void mainScreenDue();
    /// A line for the on-screen log.
    void logged(const QString &line);

private:
    void reloadMapChangeOrientation();
    void applyMeasures();

    Needs use_;
    bool firstCallToBeRejected_ = true;
    std::optional<QSize> oldOrientationSize_;
};

} // namespace pelorin
