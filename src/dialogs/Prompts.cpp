/*
 * Defines a group of dialogs once, at construction, and holds the actions behind their buttons. A
 * tap is a chain of steps that run at once or after the tap delay; its outcome leaves as a signal,
 * a page opened in the browser, or a changed option. The steps capture this object, so it must
 * outlive the dialogs.
 */
#include "dialogs/Prompts.h"

#include "core/OptionStore.h"
#include "core/UnitOptions.h"
#include "dialogs/DialogView.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"

#include <array>

namespace pelorin {
namespace {

// Read in both directions: defineTime() gives each button its format, and putTimeMessage() finds
// the button that matches the current format.
constexpr std::array timeButtons{
    std::pair{QLatin1String("bDefault"), TimeRep::Default},
    std::pair{QLatin1String("bUTC"), TimeRep::UTC},
    std::pair{QLatin1String("bLocal"), TimeRep::LT},
    std::pair{QLatin1String("bMyLocal"), TimeRep::MT},
    std::pair{QLatin1String("bDifferential"), TimeRep::DIF},
};

} // namespace

Prompts::Prompts(const Needs &needs)
    : use_(needs)
{
    use_.store.readOnly("ratecounter", ratecounter_);
    defineRating();
    defineUpdate();
    defineTime();
    defineNotices();
}

void Prompts::define(const QString &id, TapTable taps)
{
    use_.dialogs.define({.id = id, .background = true, .taps = std::move(taps)});
}

void Prompts::defineRating()
{
    const TapSteps close = use_.dialogs.closeLater();
    const TapSteps rateNow = after(tapDelay, [this] { doRateNow(); });
    const TapSteps rateLater = after(tapDelay, [this] { doRateLater(); });
    // The answer is signalled at the tap itself, ahead of the delayed step that is chained behind
    // it.
    const auto answer = [this](const QString &text) {
        return atOnce([this, text] { emit ratingAnswered(text); });
    };

    define("rateus", {
                         {"bRatenow", answer("Rate") + rateNow},
                         {"bRatelater", answer("Later") + rateLater},
                         {"bCancel", answer("Cancel") + close},
                     });
    // Both store dialogs lead to the same three outcomes as "rateus" but signal no answer. Here
    // bClose means later and resets the counter, while bNo just closes.
    const TapTable storeTaps{{"bYes", rateNow}, {"bClose", rateLater}, {"bNo", close}};
    define("rateAppStore", storeTaps);
    define("rateGooglePlay", storeTaps);
}

void Prompts::defineUpdate()
{
    define("update", {
                         {"bUpdatenow", after(tapDelay, [this] { doUpdateNow(); })},
                         {"bUpdatelater", use_.dialogs.closeLater()},
                     });
    // There is no close button, Back is ignored, and doMustUpdateNow() does not hide the dialog,
    // so it stays up after the browser has been opened.
    use_.dialogs.define({
        .id = "mustupdate",
        .background = true,
        .taps = {{"bUpdatenow", after(tapDelay, [this] { doMustUpdateNow(); })}},
        .ignoresBack = true,
    });
}

void Prompts::defineTime()
{
    TapTable taps{{"bClose", use_.dialogs.closeLater()}};
    for (const auto &[button, timerep] : timeButtons) {
        // The format is copied into the action, which runs long after the loop has moved on.
        const Action doSetTimeMessage = [this, timerep = timerep] {
            use_.units.choose(&Units::timerep, timerep);
            use_.dialogs.doHideMessageClip();
        };
        taps.push_back({button, after(tapDelay, doSetTimeMessage)});
    }
    // Which button is lit depends on the current choice, so that is left to the set-up step and
    // not settled here once.
    use_.dialogs.define(
        {.id = "time", .background = true, .setUp = [this] { putTimeMessage(); }, .taps = taps});
}

void Prompts::defineNotices()
{
    const TapSteps close = use_.dialogs.closeLater();
    define("giveFeedback", {{"bYes", close}, {"bClose", close}, {"bNo", close}});
    define("exit", {{"bYes", after(tapDelay, [this] { emit exitConfirmed(); })}, {"bNo", close}});
    define("pelorinApp",
           {{"bDownload", close + after(tapDelay, [this] { downloadPelorin(); })}, {"bClose", close}});
    define("navigation", {{"bOK", close}});
    // Nothing clears this flag again, so it holds for the life of this object and is false in a
    // new one.
    define("willBeVisible", {{"bGotIt", atOnce([this] { isWillBeVisibleGotIt_ = true; }) + close}});
    define("estimatedWarning",
           {{"bOK", atOnce([this] { emit estimatedAccepted(); }) + close}, {"bClose", close}});
    define("nogps", {{"bOK", close}});
    define("nogps_permission", {{"bOK", close}});
}

void Prompts::doRateNow()
{
    use_.browser.open(use_.settings.androidrate);
    use_.dialogs.doHideMessageClip();
}

void Prompts::doRateLater()
{
    // The count starts again from zero here; doRateNow() leaves it as it is.
    ratecounter_ = 0;
    use_.store.saveOptions();
    use_.dialogs.doHideMessageClip();
}

void Prompts::doUpdateNow()
{
    // Hidden here because the shared step below leaves its dialog open.
    use_.dialogs.doHideMessageClip();
    doMustUpdateNow();
}

void Prompts::doMustUpdateNow()
{
    use_.browser.open(use_.settings.androidupdate);
}

void Prompts::downloadPelorin()
{
    use_.browser.open(use_.settings.companionApp);
}

void Prompts::putTimeMessage()
{
    // Each button is set on or off in the same pass, which also puts out the previous choice.
    // While the unit's choice is unlisted no button is lit, even if the stored format equals one
    // of them.
    for (const auto &[button, timerep] : timeButtons)
        use_.dialogs[button].setOn(!use_.units.isUnlisted(&Units::timerep) && timerep == use_.units.timerep);
}

} // namespace pelorin
