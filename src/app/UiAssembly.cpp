#include "app/UiAssembly.h"

#include "app/CoreAssembly.h"
#include "platform/Platform.h"
#include "platform/Surface.h"

namespace pelorin {

UiAssembly::UiAssembly(const Platform &platform, CoreAssembly &core)
    : stage(platform.surface)
    , governor(platform.frames, core.activity, core.performance)
    , layout({platform.clock, platform.surface, core.measures, governor})
    , theme({platform.clock, platform.surface, platform.info, core.store, core.measures, layout})
    , router(platform.clock, platform.surface)
    , taps(platform.frames)
    , toast(platform.frames, governor, stage.simpleMessageClip)
    , indicator(platform.frames, stage.loadingclip)
    , picker({platform.surface, platform.frames, taps, stage.pickerLayer})
    , mainScreen(platform.frames, taps, stage, core.activity)
    , drawerBackdrop(platform.surface, platform.frames, stage)
    , pages(platform.browser, core.host)
{
    routeTaps();
    governFrames(platform.surface);
    showCoreNews(core);
    QObject::connect(&layout, &ScreenLayout::mainScreenDue, &mainScreen, &MainScreen::place);
    QObject::connect(&layout, &ScreenLayout::placeAllElementsAfterResize, &picker,
                     &OptionPicker::restoreScrollList);
}

void UiAssembly::routeTaps()
{
    const auto hideToast = [this](QPointF) { toast.hideSimpleMessageClip(); };
    router.setLayer(TapLayer::PlainToast,
                    {[this](QPointF) { return toast.isVisible() && !toast.hasButtons(); }, hideToast});
    router.setLayer(TapLayer::Picker, {[this](QPointF) { return picker.isScrollList(); },
                                       [this](QPointF point) { picker.checkScrollListClicks(point); }});
    router.setLayer(TapLayer::ButtonToast, {[this](QPointF) { return toast.isVisible(); }, hideToast});
    router.setLayer(TapLayer::Indicator, {[this](QPointF point) { return indicator.swallows(point); }});
    router.setLayer(TapLayer::MainScreen, {[](QPointF) { return true; },
                                           [this](QPointF point) { mainScreen.checkVeskClicks(point); }});
}

void UiAssembly::governFrames(Surface &surface)
{
    for (const auto touch : {&Surface::pressed, &Surface::released})
        QObject::connect(&surface, touch, &layout, [this] { governor.setFPSworking(); });
    QObject::connect(&surface, &Surface::wheelScrolled, &layout, [this] { governor.setFPSworking(); });
    // The finger itself, not the press that the taps count: a bounce or a quick second tap leaves a
    // counted press without its counted release, which would hold the rate after the finger has gone.
    governor.holdWhile([this, &surface] { return surface.isPressed() || indicator.pos() != Loading::Off; });
}

void UiAssembly::showCoreNews(CoreAssembly &core)
{
    QObject::connect(&core.configuration, &Configuration::startUpRequestSent, &layout,
                     [this] { indicator.showLoadingClip(Loading::CheckVersion); });
    QObject::connect(&core.configuration, &Configuration::replyArrived, &layout, [this] {
        governor.setFPSworking();
        indicator.showLoadingClip(Loading::Off);
    });
    QObject::connect(&core.performance, &Performance::switchedAutomatically, &layout, [this](AppMode mode) {
        if (mode == AppMode::Economy)
            toast.showAndHideSimpleMessage("Economy mode activated", 5s, ToastStyle::StateChange);
        layout.fixUpButtons();
    });
}

} // namespace pelorin
