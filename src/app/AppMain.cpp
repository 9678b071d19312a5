#include "app/AppMain.h"

#include "platform/Surface.h"

namespace pelorin {

AppMain::AppMain(const Platform &platform)
    : platform_(platform)
{}

void AppMain::myInit()
{
    platform_.surface.create("Stage", platform_.surface.root());
}

} // namespace pelorin
