/*
 * Ties the first configuration answer, a confirmed exit and the presence of the user to the
 * start-up and lifecycle methods of AppMain.
 */
#include "app/AppMain.h"

namespace pelorin {

AppMain::AppMain(const Platform &platform)
    : platform(platform)
{
    connect(&core.configuration, &Configuration::firstAnswered, this, &AppMain::initappAfterPermissions);
    connect(&dialogs.prompts, &Prompts::exitConfirmed, this, &AppMain::doExit);
    // While the app already counts as active the signal does nothing, so activation is not
    // repeated.
    connect(&ui.router, &TouchRouter::userPresent, this, [this] {
        if (!core.activity.isactive)
            onActivate();
    });
}

} // namespace pelorin
