/*
 * Scripts the location source, permissions, network, power modes and notifications of the device.
 * Where a command takes fixed words, choice() turns them into values before the device is touched,
 * so a misspelt one changes nothing.
 */
#include "drive/Command.h"

namespace pelorin::drive {
namespace {

void fix(Call &call)
{
    Arguments &given = call.arguments;
    // Braces evaluate their items from left to right, so the numbers are taken in the order of the
    // line; the arguments of a plain call have no such order. With fewer than five, number()
    // throws before fix() is called.
    call.device.location.fix(
        {given.number(), given.number(), given.number(), given.number(), given.number()});
}

void location(Call &call)
{
    const auto [supported, muted] = call.arguments.choice<std::pair<bool, bool>>({
        {"on", {true, false}},
        {"muted", {true, true}},
        {"missing", {false, false}},
    });
    call.device.location.supported = supported;
    call.device.location.muted = muted;
}

void permission(Call &call)
{
    using enum PermissionStatus;
    const auto which = call.arguments.choice<Permission>({
        {"location", Permission::Location},
        {"background", Permission::BackgroundLocation},
        {"storage", Permission::Storage},
    });
    // The right side is evaluated first, so an unknown word throws before scripts[which] is
    // touched. "granted" and "in-use" hold one status twice, while the "will-" words pair
    // Undecided with an answer.
    call.device.permissions.scripts[which] = call.arguments.choice<ScriptedPermissions::Script>({
        {"granted", {Granted, Granted}},
        {"in-use", {OnlyWhenInUse, OnlyWhenInUse}},
        {"will-grant", {Undecided, Granted}},
        {"will-deny", {Undecided, Denied}},
    });
}

} // namespace

std::vector<Command> serviceCommands()
{
    return {
        {"fix", fix},
        {"location", location},
        {"permission", permission},
        {"event network", [](Call &call) { call.device.network.change(); }},
        {"idle", [](Call &call) { call.device.modes.setIdle(call.arguments.onOrOff()); }},
        {"powersave", [](Call &call) { call.device.modes.setPowerSave(call.arguments.onOrOff()); }},
        {"notification tap", [](Call &call) { call.device.notifications.tap(); }},
        {"notification action", [](Call &call) { call.device.notifications.act(call.arguments.word()); }},
    };
}

} // namespace pelorin::drive
