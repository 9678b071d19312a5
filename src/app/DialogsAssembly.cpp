/*
 * Builds the dialog view first, then the editors, lists and prompts, most of which take it. The
 * view and the screen layout are then connected in both directions: a closed dialog has the layout
 * fix up its buttons, and a resize has the view place its message clip again.
 */
#include "app/DialogsAssembly.h"

#include "app/CoreAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

DialogsAssembly::DialogsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui)
    : view({platform.surface, platform.frames, ui.stage, core.measures, core.performance, ui.governor,
            ui.router, ui.taps})
    , keys({platform.surface, ui.governor, ui.picker, view})
    , lineEditor(platform.surface, platform.clock)
    , noteEditor(platform.surface, platform.clock, view)
    , fleetLists(platform.surface, view)
    , searchList(platform.surface, platform.clock, view)
    , datePicker(platform.surface, platform.frames, view)
    , prompts({platform.settings, platform.browser, core.store, core.units, view})
{
    QObject::connect(&view, &DialogView::closed, &ui.layout, &ScreenLayout::fixUpButtons);
    // Connected here because the view is built without the layout.
    QObject::connect(&ui.layout, &ScreenLayout::placeAllElementsAfterResize, &view,
                     &DialogView::placeMessageClipAfterResize);
}

} // namespace pelorin
