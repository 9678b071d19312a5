#include "app/AppMain.h"

namespace pelorin {

AppMain::AppMain(const Platform &platform)
    : platform(platform)
{
    connect(&core.configuration, &Configuration::firstAnswered, this, &AppMain::initappAfterPermissions);
}

} // namespace pelorin
