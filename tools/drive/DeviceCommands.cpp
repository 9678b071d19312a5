/*
 * Maps command names to changes of the scripted device: its lifecycle, links, surface size and
 * battery. The short ones are lambdas in the table, the others functions that check or translate
 * their arguments first.
 */
#include "drive/Command.h"

namespace pelorin::drive {
namespace {

void resize(Call &call)
{
    const qint64 width = call.arguments.count();
    const qint64 height = call.arguments.count();
    // Sides from 1 to longestSide, 8192, pass, so the casts to int below lose nothing.
    if (std::min(width, height) < 1 || std::max(width, height) > DeviceOptions::longestSide)
        throw Refusal("no surface has that size");
    call.device.resize({int(width), int(height)});
}

void battery(Call &call)
{
    static const QHash<QString, BatteryState> states{
        {"charging", BatteryState::Charging},
        {"full", BatteryState::Full},
        {"not charging", BatteryState::NotCharging},
        {"not supported", BatteryState::NotSupported},
    };
    // The level comes first because a state may have two words: "50 not charging" gives 50 and
    // NotCharging. An unlisted or absent state becomes Unknown and is not refused.
    const double level = call.arguments.number();
    call.device.battery.nextReading = {states.value(call.arguments.rest().trimmed(), BatteryState::Unknown),
                                       level};
}

} // namespace

std::vector<Command> deviceCommands()
{
    return {
        {"event activate", [](Call &call) { call.device.lifecycle.activate(); }},
        {"event deactivate", [](Call &call) { call.device.lifecycle.deactivate(); }},
        {"event exit", [](Call &call) { call.device.lifecycle.exit(); }},
        {"link", [](Call &call) { call.device.links.receive(call.arguments.word()); }},
        {"resize", resize},
        {"battery", battery},
    };
}

} // namespace pelorin::drive
