// The commands of the debug console that are one fixed text.

#include "diagnostics/DebugConsole.h"

#include "account/WebSession.h"
#include "core/DeviceMeasures.h"
#include "core/OptionStore.h"
#include "core/WebHost.h"
#include "diagnostics/AppServerProbe.h"
#include "diagnostics/IdDialogs.h"
#include "diagnostics/ScreenReadOuts.h"
#include "diagnostics/UserStatistics.h"
#include "platform/BuildSettings.h"
#include "qx/globals/Globals.h"
#include "services/ScreenLog.h"
#include "services/analytics/Analytics.h"
#include "ui/screen/Theme.h"

namespace pelorin {
namespace {

template <typename T>
Action set(T &field, std::type_identity_t<T> value)
{
    return [&field, value] { field = value; };
}

template <typename... Steps>
Action inTurn(Steps... steps)
{
    return [=] { (steps(), ...); };
}

QString withoutTls(const QString &host)
{
    QUrl url(host);
    url.setScheme("http");
    return url.toString();
}

} // namespace

DebugConsole::Commands DebugConsole::commands()
{
    Commands all{
        {{"#qulzo"}, [this] { clearAndQuit(); }, SoftKeyboard::Kept},
        {{"#voxqil"}, [this] { emit optionsChanged("layers"); }, SoftKeyboard::Kept},
        // These only lower the keyboard.
        {{"#vraxoltimbequrza", "#zq", "#yiv", "#xq", "#blorvaxe", "#wuzeki", "#zirvoqmuxtax",
          "#quloxvirtamez", "#vy", "#qarvizolex", "#qolzavirmexu", "#vizqaromulxet", "#voqzeliram"}},
    };
    for (const Commands &group :
         {reportCommands(), logCommands(), readOutCommands(), hostCommands(), lookCommands(), flagCommands()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

DebugConsole::Commands DebugConsole::reportCommands()
{
    const Action sendLink = [this] {
        use_.analytics.sendIntentLinkAnalytics(withoutTls(use_.settings.webHost));
    };
    return {
        {{"#qovtrixa"}, [this] { use_.ids.showDeviceID(); }, SoftKeyboard::Kept},
        {{"#zelmorvak"}, [this] { use_.ids.showInstallID(); }},
        {{"#quv"}, [this] { use_.ids.showFpt(); }, SoftKeyboard::Kept},
        {{"#qevzolux"}, [this] { use_.ids.showHiddenMessage(); }},
        {{"#zivmoqxaruleq"}, [this] { use_.statistics.copyStatsToClipboard(); }, SoftKeyboard::Kept},
        {{"#vorqizux"}, [this] { use_.analytics.live.getFirebaseOptions(); }, SoftKeyboard::Kept},
        {{"#quvrez"}, sendLink, SoftKeyboard::Kept},
    };
}

DebugConsole::Commands DebugConsole::logCommands()
{
    ScreenLog &log = use_.log;
    const Action startLog = [&log] { log.startLog(); };
    const Action showLog = [&log] { log.showLogText(); };
    const Action startAnalytics = [this] { use_.analytics.live.initFirebaseAnalytics(); };
    return {
        {{"#zeq"}, inTurn(startLog, [this] { use_.store.saveOptions(); })},
        {{"#zapyr"}, inTurn(set(isDebugLogXY, true), startLog)},
        {{"#qolvexiruzm", "#v8q"}, [&log] { log.exitLog(); }},
        {{"#quzx"}, inTurn(showLog, set(log.istestfcm, true)), SoftKeyboard::Kept},
        {{"#zorvaqex"}, inTurn(showLog, set(log.istestfirebase, true), startAnalytics), SoftKeyboard::Kept},
    };
}

DebugConsole::Commands DebugConsole::readOutCommands()
{
    const auto show = [this](ReadOut mode) -> Action {
        return [this, mode] { use_.readOuts.setMode(mode); };
    };
    const Action readStatusBar = [this] { use_.measures.getMaxStatusBarHeight(); };
    const Action askServer = [this] { use_.probe.debugServerCall(); };
    return {
        {{"#quzelvoxirmatqulezo"}, show(ReadOut::StaticMapLoads)},
        {{"#zivqomrax"}, show(ReadOut::FrameRate)},
        {{"#voxqirmelzuq"}, show(ReadOut::Launch)},
        {{"#zuqvalmorixe"}, show(ReadOut::ScreenSizes)},
        {{"#xelvoqzirmuta"}, show(ReadOut::MapView)},
        {{"#movqazilruxe"}, inTurn(readStatusBar, show(ReadOut::BarHeights))},
        {{"#quvoz"}, show(ReadOut::Tiles)},
        {{"#zirqelmovaxu"}, show(ReadOut::CachedTiles)},
        {{"#qv4zix7ro"}, show(ReadOut::MapScale1)},
        {{"#zx9qov2le"}, show(ReadOut::MapScale2)},
        {{"#xuvqelroz"}, show(ReadOut::Density)},
        {{"#zemqirvoxa"}, show(ReadOut::YearClass)},
        {{"#qixvolzarumteqo", "#vozqulmax"}, inTurn(askServer, show(ReadOut::AppServer))},
        {{"#zuvqorix"}, show(ReadOut::OS)},
        {{"#xarqolvizem"}, show(ReadOut::Model)},
        {{"#qumvazrix"}, show(ReadOut::ApiLevel)},
        {{"#zqov"}, show(ReadOut::Theme), SoftKeyboard::Kept},
        {{"#vaz"}, show(ReadOut::Extra), SoftKeyboard::Kept},
    };
}

DebugConsole::Commands DebugConsole::hostCommands()
{
    return {
        {{"#qiz", "#voqz"}, inTurn(set(use_.host.myurl, use_.settings.webHost), set(use_.host.logUrl, {}))},
        {{"#zrivu", "#quvelx"}, [this] { switchHost(use_.settings.stagingHost); }},
    };
}

DebugConsole::Commands DebugConsole::lookCommands()
{
    Theme &theme = use_.theme;
    return {
        {{"#xelvu"}, [this] { forceLayout(false); }},
        {{"#mozqir"}, [this] { forceLayout(true); }},
        {{"#vq3xuz8mi"}, [this] { setMapScale(1 / 1.5); }},
        {{"#vixoq"}, inTurn(set(theme.mapview, MapView::Night), [&theme] { theme.setToNight(); })},
        {{"#xuv"}, inTurn(set(theme.mapview, MapView::Day), [&theme] { theme.setToDay(); })},
    };
}

DebugConsole::Commands DebugConsole::flagCommands()
{
    return {
        {{"#drozvelkiu"}, set(useTestTropicalData, true)},
        {{"#kuvraxilmoz"}, set(useTestTropicalData, false)},
        {{"#zuk"}, set(istestadv, true)},
        {{"#zoquv"}, set(isTestHorizontalScroll, true)},
        {{"#zavqixmorletu"}, set(use_.session.isSocialLoginSupported, true)},
        {{"#xiqvo"}, set(use_.global.countryCode, "CN")},
    };
}

} // namespace pelorin
