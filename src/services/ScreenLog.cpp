#include "services/ScreenLog.h"

#include "core/OptionStore.h"
#include "core/WebHost.h"
#include "platform/Clipboard.h"
#include "platform/Surface.h"
#include "ui/screen/Toast.h"

namespace pelorin {

ScreenLog::ScreenLog(const Needs &needs)
    : use_(needs)
{}

void ScreenLog::messageLog(const QString &line)
{
    if (debugMode == DebugMode::Log || istestsocial)
        append(line);
}

void ScreenLog::messageLogFirebase(const QString &line)
{
    if (istestfirebase)
        append(line);
}

void ScreenLog::messageLogFCM(const QString &line)
{
    if (istestfcm)
        append(line);
}

void ScreenLog::startLog()
{
    showLogText();
    debugMode = DebugMode::Log;
    use_.host.islog = true;
    messageLog("Start log at " + use_.clock.now().toString());
    messageLog("url: " + (use_.host.logUrl.isEmpty() ? use_.host.myurl : use_.host.logUrl));
}

void ScreenLog::exitLog()
{
    hideLogText();
    debugMode = DebugMode::Off;
    use_.host.islog = false;
    use_.store.saveOptions();
    clearLog();
}

void ScreenLog::replaceText(const QString &text)
{
    text_ = text;
    testtext_.setText(text_);
}

void ScreenLog::copyLogToCLipboard()
{
    use_.clipboard.setText(text_);
    use_.clock.after(200ms, this, [this] { use_.toast.showAndHideSimpleMessage("Log copied to clipboard"); });
}

void ScreenLog::showLogText()
{
    if (!testtext_)
        testtext_ = use_.surface.create("stage/ScreenLog", use_.layer, {{"text", text_}});
    testtext_.show();
}

void ScreenLog::hideLogText()
{
    testtext_.hide();
}

void ScreenLog::append(const QString &line)
{
    text_ += line + '\n';
    testtext_.setText(text_);
}

} // namespace pelorin
