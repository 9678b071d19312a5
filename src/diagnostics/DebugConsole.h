#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <vector>

namespace qx {
struct Globals;
}

namespace pelorin {

class Analytics;
class AppServerProbe;
class CountryLocator;
class DeviceMeasures;
class IdDialogs;
class Lifecycle;
class OptionStore;
class ScreenLayout;
class ScreenLog;
class ScreenReadOuts;
class Surface;
class Theme;
class UserStatistics;
class WebHost;
class WebSession;
struct BuildSettings;

/// The testers' hidden commands, which are typed into a search field. The console gives no answer of its own.
class DebugConsole : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        const BuildSettings &settings;
        Surface &surface;
        Lifecycle &lifecycle;
        qx::Globals &global;
        OptionStore &store;
        WebHost &host;
        DeviceMeasures &measures;
        ScreenLayout &layout;
        Theme &theme;
        ScreenLog &log;
        Analytics &analytics;
        CountryLocator &locator;
        WebSession &session;
        IdDialogs &ids;
        UserStatistics &statistics;
        ScreenReadOuts &readOuts;
        AppServerProbe &probe;
    };

    explicit DebugConsole(const Needs &needs);

    /// Runs the command that \a text is, if any. Case and blanks count.
    void checkDebug(const QString &text);

    // Test flags. They last for the run.
    bool isDebugLogXY = false;
    bool useTestTropicalData = false;
    bool isTestHorizontalScroll = false;
    bool istestadv = false;

signals:
    /// The settings pages of that scope are to be drawn again.
    void optionsChanged(const QString &scope);

private:
    enum class SoftKeyboard { Hidden, Kept };

    struct Command {
        /// Each of them calls the command.
        QStringList texts;
        Action action = [] {};
        SoftKeyboard keyboard = SoftKeyboard::Hidden;
    };
    using Commands = std::vector<Command>;

    // DebugCommands.cpp
    Commands commands();
    Commands reportCommands();
    Commands logCommands();
    Commands readOutCommands();
    Commands hostCommands();
    Commands lookCommands();
    Commands flagCommands();

    // DebugConsole.cpp
    std::optional<Command> commandOf(const QString &text);
    std::optional<Command> commandWithArgument(const QString &text);
    std::optional<Command> hostSwitch(const QString &scheme, const QString &subdomain);
    void switchHost(const QString &host);
    void setStatusBarHeight(const QString &number);
    void forceLayout(bool tablet);
    void setMapScale(double scale);
    void clearAndQuit();

    Needs use_;
};

} // namespace pelorin
