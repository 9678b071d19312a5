#include "drive/Command.h"

namespace pelorin::drive {
namespace {

void resize(Call &call)
{
    const qint64 width = call.arguments.count();
    const qint64 height = call.arguments.count();
    if (std::min(width, height) < 1 || std::max(width, height) > DeviceOptions::longestSide)
        throw Refusal("no surface has that size");
    call.device.resize({int(width), int(height)});
}

} // namespace

std::vector<Command> deviceCommands()
{
    return {
        {"resize", resize},
    };
}

} // namespace pelorin::drive
