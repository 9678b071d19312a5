/*
 * Keeps the defined dialogs by id and shows one at a time in the stage's messageClip.
 * showMessage() tears down the open dialog, raises a backdrop where the new one asks for it, and
 * builds its views. A close goes through doHideMessageClip(), at once or after a fade, to
 * hideMessageClipCompletly(). open_ tells the other methods which dialog is up: build() sets it
 * and tearDown() clears it. A change from one dialog to another leaves the blurred backdrop
 * standing, while the final close hides it and emits closed().
 */
#include "dialogs/DialogView.h"

#include "core/DeviceMeasures.h"
#include "core/Performance.h"
#include "platform/Surface.h"
#include "ui/ViewMotion.h"
#include "ui/screen/Governor.h"
#include "ui/screen/Stage.h"
#include "ui/touch/TapDispatcher.h"
#include "ui/touch/TouchRouter.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"

namespace pelorin {
namespace {

/// The backdrop's head start on the dialog.
constexpr Millis backdropLead = 200ms;

bool affordsBlur(const Performance &performance, const DeviceMeasures &measures)
{
    constexpr int firstCapableYear = 2012;
    constexpr int unknownYear = -1;
    // A device of unknown year counts as able to blur; one of 2011 gets the dim layer.
    return performance.appMode() == AppMode::Normal
           && (measures.yearClass >= firstCapableYear || measures.yearClass == unknownYear);
}

} // namespace

DialogView::DialogView(const Needs &needs)
    : use_(needs)
    , back_(needs.stage.messageClip["back"])
    , room_(needs.stage.messageClip["dialogRoom"])
    , list_(needs.surface, needs.frames, [this] { return acceptsPresses(); })
    , backdrop_(needs.surface, needs.frames, needs.stage.blurClipBitmapContainer, {.radius = 8, .quality = 2},
                {needs.stage.messageClip, needs.stage.pickerLayer, needs.stage.loadingclip,
                 needs.stage.simpleMessageClip, needs.stage.overlayLayer})
    , fade_(needs.frames)
{
    // checkMessageClicks() uses open_ without a test, so it depends on the first function, which
    // claims a point while a dialog is open.
    use_.router.setLayer(TapLayer::Dialog, {[this](QPointF) { return isOpen(); },
                                            [this](QPointF point) { checkMessageClicks(point); }});
    use_.governor.holdWhile([this] { return open_ && open_->holdsFrameRate; });
}

DialogView::~DialogView() = default;

void DialogView::define(Dialog dialog)
{
    // Where asserts are compiled out, emplace() keeps the first dialog of an id and drops the
    // second.
    Q_ASSERT(!dialogs_.contains(dialog.id));
    const QString id = dialog.id;
    // open_ points into this map. A std::map leaves its elements in place when others are added,
    // so a dialog may be defined while another is open.
    dialogs_.emplace(id, std::move(dialog));
}

QStringList DialogView::definedIds() const
{
    QStringList ids;
    for (const auto &[id, dialog] : dialogs_)
        ids.append(id);
    return ids;
}

QString DialogView::pos() const
{
    return open_ ? open_->id : QStringLiteral("off");
}

void DialogView::showMessage(const QString &id, Fade fade)
{
    const auto found = dialogs_.find(id);
    if (found == dialogs_.end()) {
        qWarning("Cannot draw the dialog \"%s\": it is not defined", qPrintable(id));
        return;
    }
    const Dialog &dialog = found->second;
    // Reads nextOpensWithoutFade from the dialog that is leaving, so it must be worked out before
    // tearDown() clears open_.
    const bool fades =
        fade == Fade::AsUsual && !dialog.opensWithoutFade && !(open_ && open_->nextOpensWithoutFade);

    use_.governor.setFPSworking();
    // Sent while the old dialog is still up, so a listener that asks pos() gets the old id.
    // Showing the open dialog again rebuilds it without this signal.
    if (open_ != &dialog)
        emit opening(id);
    tearDown();
    const bool isBackdropNew = raiseBackground(dialog, fades);

    const View messageClip = use_.stage.messageClip;
    // Set in both cases, since a fade that tearDown() stopped midway leaves the clip half
    // transparent.
    messageClip.setOpacity(fades ? 0 : 1);
    messageClip.show();
    if (fades) {
        fade_.start({.duration = fadeTime, .delay = isBackdropNew ? backdropLead : 0ms},
                    [messageClip](double opacity) { messageClip.setOpacity(opacity); });
    }
    // Last, since a set-up may go on to show another dialog or to close this one.
    build(dialog);
}

void DialogView::tearDown()
{
    // A fade-out still running would end in hideMessageClipCompletly() and close the dialog that
    // comes next.
    fade_.stop();
    // Takes the newest object first, so that one may refer to those made before it. clear() would
    // not promise that order.
    while (!kept_.empty())
        kept_.pop_back();
    messageScroll_.reset();
    list_.unbind();
    if (const Dialog *leaving = std::exchange(open_, nullptr)) {
        for (const FieldPlacement &placement : leaving->fields)
            placement.field->hideStageText();
    }
    // Comes last, after the kept objects, the scroller and the list that work on these views have
    // let go.
    view_.destroy();
}

/// Says whether it made a new snapshot. Once up, a background stays until the final close.
bool DialogView::raiseBackground(const Dialog &dialog, bool fades)
{
    if (dialog.dims)
        back_.show();
    if (!dialog.background)
        return false;
    if (backdrop_.isBlurredBitmap()) {
        // One that was fading out is taken again: the screen behind may have changed since, its theme too.
        if (backdrop_.isLeaving()) {
            backdrop_.createBlurBackground(getBlurFactor(use_.measures.buttonsScale));
            backdrop_.fadeIn(false);
        }
        return false;
    }

    const bool blurs = affordsBlur(use_.performance, use_.measures);
    back_.setVisible(!blurs);
    if (blurs)
        backdrop_.createBlurBackground(getBlurFactor(use_.measures.buttonsScale));
    if (blurs && fades)
        backdrop_.fadeIn(true);
    return blurs;
}

void DialogView::build(const Dialog &dialog)
{
    // Set before the set-up runs, which may ask isOpen() or show another dialog in turn.
    open_ = &dialog;
    use_.stage.messageClip.setSegment(dialog.id);
    view_ = use_.surface.create("dialogs/" + (dialog.artwork.isEmpty() ? dialog.id : dialog.artwork), room_);
    list_.bind(view_);
    if (const View body = view_["scrollClip"]) {
        messageScroll_ = std::make_unique<TouchScroll>(
            use_.surface, use_.frames, body, body["scrollClipInside"],
            TouchScroll::Settings{.accepts = [this] { return acceptsPresses(); }});
    }
    if (dialog.setUp)
        dialog.setUp();
    // The set-up may have closed this dialog or replaced it. Both passes go by open_ and not by
    // `dialog`, so they then do nothing or serve the new one.
    placeStageTexts();
    showHideStageSearch();
}

void DialogView::doHideMessageClip(Fade fade)
{
    if (showsAnotherInstead && showsAnotherInstead())
        return;
    // During the fade open_ stays set, so pos() still gives the dialog's id until the end.
    if (fade == Fade::AsUsual && open_)
        fade_.fade(use_.stage.messageClip, 0, fadeTime, [this] { hideMessageClipCompletly(); });
    else
        hideMessageClipCompletly();
}

void DialogView::hideMessageClipCompletly()
{
    tearDown();
    // After tearDown() pos() is "off", and that becomes the segment.
    use_.stage.messageClip.setSegment(pos());
    use_.stage.messageClip.hide();
    back_.hide();
    if (backdrop_.isBlurredBitmap())
        use_.governor.setFPSworking();
    backdrop_.hideBlurBackground();
    // Comes last, so a listener finds no dialog open and can show the next one.
    emit closed();
}

TapSteps DialogView::closeLater()
{
    // Acts on the dialog that is open when the step runs, so a feature can put it into a tap table
    // before any dialog is shown.
    return after(tapDelay, [this] { doHideMessageClip(); });
}

void DialogView::setBusy(bool busy)
{
    const View mark = view_["loadingClip"];
    mark.setVisible(busy);
    keepTurning(mark, use_.frames, busy);
}

void DialogView::placeStageTexts()
{
    if (!open_)
        return;
    for (const FieldPlacement &place : open_->fields) {
        place.field->placeStageText(view_[place.anchor], place.keyboard,
                                    place.isPassword && place.isPassword(), place.inset);
        if (place.takesFocus)
            place.field->mySetFocus();
    }
}

void DialogView::showHideStageSearch()
{
    if (!open_)
        return;
    for (const FieldPlacement &place : open_->fields)
        place.field->setVisible(!place.isVisible || place.isVisible());
}

void DialogView::checkMessageClicks(QPointF point)
{
    use_.taps.dispatch(open_->taps, use_.stage.messageClip, point);
}

void DialogView::placeMessageClipAfterResize()
{
    if (open_ && open_->rebuild)
        open_->rebuild();
    // Tests open_ again, because the rebuild may have closed the dialog.
    if (open_ && backdrop_.isBlurredBitmap())
        backdrop_.createBlurBackground(getBlurFactor(use_.measures.buttonsScale));
    placeStageTexts();
}

bool DialogView::acceptsPresses() const
{
    return !use_.router.isCovered(TapLayer::Dialog);
}

} // namespace pelorin
