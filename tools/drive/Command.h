#pragma once

#include "drive/Session.h"

#include <stdexcept>
#include <vector>

namespace pelorin::drive {

/// Why a command was not carried out; it becomes the "error" of the answer.
struct Refusal : std::runtime_error {
    explicit Refusal(const QString &why)
        : std::runtime_error(why.toStdString())
    {}
};

/// The words after a command's name, taken one by one. A missing or malformed one is a Refusal.
class Arguments
{
public:
    explicit Arguments(QString text);

    QString word();
    /// "nan" and "inf" count as numbers.
    double number();
    /// A whole number from 0 up.
    qint64 count();
    QPointF point();
    /// All that is left, as it stands; it may be empty.
    QString rest();

    /// The value that the next word stands for.
    template <typename T>
    T choice(std::initializer_list<std::pair<const char *, T>> choices)
    {
        const QString given = word();
        for (const auto &[name, value] : choices) {
            if (given == QLatin1String(name))
                return value;
        }
        throw Refusal("unknown word: " + given);
    }

    bool onOrOff() { return choice<bool>({{"on", true}, {"off", false}}); }

private:
    QString unread_;
};

struct Call {
    Session &session;
    ScriptedDevice &device;
    Arguments arguments;
    /// Members for the answer.
    QJsonObject answer;
};

struct Command {
    /// One word or two: "wait", "event activate".
    const char *name;
    void (*run)(Call &call);
};

/// What the user does and sees.
std::vector<Command> userCommands();
/// What happens to the device.
std::vector<Command> deviceCommands();
/// What happens in the web view and in Google's account chooser.
std::vector<Command> signInCommands();
/// Short cuts to what no control leads to.
std::vector<Command> openCommands();
/// What the services that reporting relies on tell the app.
std::vector<Command> serviceCommands();

} // namespace pelorin::drive
