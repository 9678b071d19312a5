#include "app/ServicesAssembly.h"

#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/UiAssembly.h"
#include "format/Numbers.h"
#include "platform/BuildSettings.h"
#include "platform/Platform.h"
#include "platform/Surface.h"

namespace pelorin {
namespace {

QVariantMap deviceSettings(DeviceMeasures &measures, QSize surface)
{
    measures.getStatusBarHeight();
    if (measures.dpi <= 0)
        measures.calculateDPI();
    return {
        {"istablet", measures.istablet},
        {"iswindowfull", measures.iswindowfull},
        {"deviceInches", roundToDecimal(measures.deviceInches, 1)},
        {"height", std::max(surface.width(), surface.height())},
        {"width", std::min(surface.width(), surface.height())},
        {"addstatusbar", measures.addstatusbar},
        {"dpi", measures.dpi},
        {"objectsScale", measures.objectsScale},
        {"buttonsScale", measures.buttonsScale},
    };
}

QVariantMap coreSettings(const CoreAssembly &core)
{
    QVariantMap fields = core.units.codes();
    fields.insert("isAnonymized", core.global.isAnonymized);
    fields.insert("issmoothanimations", core.performance.issmoothanimations());
    if (core.performance.distantDisplay)
        fields.insert("distantDisplay", "vessels");
    return fields;
}

} // namespace

ServicesAssembly::ServicesAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                                   DialogsAssembly &dialogs)
    : log({platform.clock, platform.surface, platform.clipboard, core.store, core.host, ui.toast,
           ui.stage.overlayLayer})
    , analytics({platform.clock, core.carried, log, platform.liveAnalytics, platform.links,
                 platform.sessionAnalytics, platform.settings.analyticsKey})
    , usage({platform.clock, analytics, core.carried, core.positions, core.host, core.global})
    , permissions(
          {platform.clock, platform.permissions, core.store, core.measures, ui.governor, dialogs.view, log})
    , connectivity({platform.clock, platform.http, platform.network, platform.settings, core.host,
                    ui.indicator, dialogs.view, analytics})
    , countries(core.identity, core.positions)
    , banner({platform.clock, platform.http, platform.surface, platform.browser, dialogs.view})
{
    QObject::connect(&ui.layout, &ScreenLayout::logged, &log, &ScreenLog::messageLog);
    QObject::connect(&dialogs.view, &DialogView::opening, &analytics, &Analytics::sendMessageAnalytics);
    QObject::connect(&dialogs.prompts, &Prompts::ratingAnswered, &analytics, &Analytics::sendRateAnalytics);
    usage.addSettingsSource([&core] { return coreSettings(core); });
    usage.addSettingsSource(
        [&core, &surface = platform.surface] { return deviceSettings(core.measures, surface.size()); });
}

} // namespace pelorin
