#include "diagnostics/DebugConsole.h"

#include "core/DeviceMeasures.h"
#include "core/OptionStore.h"
#include "core/WebHost.h"
#include "format/Numbers.h"
#include "platform/BuildSettings.h"
#include "platform/Lifecycle.h"
#include "platform/Surface.h"
#include "qx/globals/Globals.h"
#include "services/CountryLocator.h"
#include "services/ScreenLog.h"
#include "ui/screen/ScreenLayout.h"

#include <QRegularExpression>

namespace pelorin {
namespace {

/// \a text without its marks, if it begins with \a prefix and ends with the mark that the prefix begins with.
std::optional<QString> unmarked(QString text, QStringView prefix)
{
    if (!text.startsWith(prefix) || !text.endsWith(prefix.front()))
        return std::nullopt;
    return text.remove(prefix.front());
}

/// The country of "#zv GR"; empty for the device's own.
std::optional<QString> countryOf(const QString &text)
{
    constexpr int length = 6;
    if (text.size() != length || !(text.startsWith(u"#zv") || text.startsWith(u"#Qz")))
        return std::nullopt;
    const QString code = text.right(2);
    return code == u"##" || code == u"  " ? QString() : code;
}

} // namespace

DebugConsole::DebugConsole(const Needs &needs)
    : use_(needs)
{}

void DebugConsole::checkDebug(const QString &text)
{
    if (const std::optional<Command> command = commandOf(text)) {
        if (command->keyboard == SoftKeyboard::Hidden)
            use_.surface.clearFocus();
        command->action();
    }
}

std::optional<DebugConsole::Command> DebugConsole::commandOf(const QString &text)
{
    for (const Command &command : commands()) {
        if (command.texts.contains(text))
            return command;
    }
    return commandWithArgument(text);
}

std::optional<DebugConsole::Command> DebugConsole::commandWithArgument(const QString &text)
{
    if (const auto subdomain = unmarked(text, u"#xoq"))
        return hostSwitch("https", *subdomain);
    if (const auto subdomain = unmarked(text, u"%xoq"))
        return hostSwitch("http", *subdomain);
    if (const auto height = unmarked(text, u"#xz"))
        return Command{.action = [this, height] { setStatusBarHeight(height->mid(2)); }};
    if (const auto code = countryOf(text))
        return Command{.action = [this, code] { use_.locator.goCountry(*code); }};
    return std::nullopt;
}

/// Any other character could end the address's host early, and the next login would go to a stranger.
std::optional<DebugConsole::Command> DebugConsole::hostSwitch(const QString &scheme, const QString &subdomain)
{
    static const QRegularExpression hostLabels(QRegularExpression::anchoredPattern("[A-Za-z0-9.-]+"));
    if (!hostLabels.match(subdomain).hasMatch())
        return std::nullopt;
    const QString host = scheme + "://" + subdomain + '.' + use_.settings.domain;
    return Command{.action = [this, host] { switchHost(host); }};
}

void DebugConsole::switchHost(const QString &host)
{
    use_.host.myurl = host;
    use_.host.logUrl = host;
    use_.log.messageLog("url: " + host);
}

void DebugConsole::setStatusBarHeight(const QString &number)
{
    use_.measures.debugStatusBar = toInt32(textToNumber(number));
    use_.layout.reloadMap();
}

void DebugConsole::forceLayout(bool tablet)
{
    DeviceMeasures &measures = use_.measures;
    measures.isforcetablet = measures.istablet = tablet;
    measures.isforcephone = measures.iswindowfull = !tablet;
}

void DebugConsole::setMapScale(double scale)
{
    use_.global.mapScale = scale;
    use_.layout.reloadMap();
}

/// A cleared store takes no further save, not even the one at the exit.
void DebugConsole::clearAndQuit()
{
    use_.store.clearOptions();
    use_.lifecycle.quit();
}

} // namespace pelorin
