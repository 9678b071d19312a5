/*
 * Runs command lines against the one Session that a Driver owns. A line is matched to a command,
 * which runs, and the device settles before the answer goes back. A Refusal on the way becomes an
 * answer with "ok" false, as does every line after the app has exited.
 */
#include "drive/Driver.h"

#include "drive/Command.h"

namespace pelorin::drive {
namespace {

QJsonObject dispatch(Session &session, const QString &line)
{
    static const auto tables = {userCommands(), deviceCommands(), serviceCommands(), signInCommands(),
                                openCommands()};
    if (session.device.lifecycle.hasExited())
        throw Refusal("the app has ended");
    for (const auto &table : tables) {
        for (const Command &command : table) {
            const QString name = QString::fromLatin1(command.name);
            // The name must be the whole line or be followed by a space, so "waiting" does not
            // match "wait".
            if (line != name && !line.startsWith(name + u' '))
                continue;
            // For a bare "state" this starts at 6, past the end, which gives empty arguments.
            Call call{session, session.device, Arguments(line.mid(name.size() + 1))};
            command.run(call);
            // The command itself may have ended the app, so this is asked again.
            if (!session.device.lifecycle.hasExited())
                session.device.settle();
            return call.answer;
        }
    }
    throw Refusal("unknown command: " + line);
}

} // namespace

Driver::Driver(const DriverOptions &options)
    : session_(std::make_unique<Session>(options))
{}

Driver::~Driver() = default;

QJsonObject Driver::run(const QString &line)
{
    // Only a Refusal is caught; other exceptions reach the caller.
    try {
        QJsonObject answer = dispatch(*session_, line);
        answer.insert("ok", true);
        return answer;
    } catch (const Refusal &refusal) {
        return {{"ok", false}, {"error", QString::fromUtf8(refusal.what())}};
    }
}

bool Driver::hasEnded() const
{
    return session_->device.lifecycle.hasExited();
}

ScriptedDevice &Driver::device()
{
    return session_->device;
}

AppMain &Driver::app()
{
    return session_->app;
}

Hand &Driver::hand()
{
    return session_->hand;
}

} // namespace pelorin::drive
