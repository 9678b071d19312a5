/*
 * Turns the fixture's helpers into text commands for the driver. A refusal makes run() throw,
 * while accepts() and isVisible() put it in their result; launch() must come first, as it makes
 * the driver.
 */
#include "support/Scenario.h"

#include <stdexcept>

namespace pelorin {
namespace {

constexpr Millis tapActionDelay = 250ms;

} // namespace

Scenario::Scenario()
    : options{.host = service.address(), .dataDir = folder.filePath("data")}
{
    options.device.secretsFile = folder.filePath("secrets");
}

void Scenario::TearDown()
{
    EXPECT_EQ(service.refusals().join(u'\n'), QString());
}

void Scenario::launch()
{
    // Assigning alone would build the new driver while the old one still lived, with both on the
    // same data folder.
    driver_.reset();
    driver_ = std::make_unique<drive::Driver>(options);
}

void Scenario::relaunch()
{
    run("event exit");
    launch();
}

QJsonObject Scenario::run(const QString &command)
{
    const QJsonObject answer = driver_->run(command);
    if (!answer["ok"].toBool())
        throw std::runtime_error((command + ": " + answer["error"].toString()).toStdString());
    return answer;
}

bool Scenario::accepts(const QString &command)
{
    return driver_->run(command).value("ok").toBool();
}

void Scenario::wait(Millis time)
{
    run("wait " + QString::number(time.count()));
}

void Scenario::tap(const QString &path)
{
    run("tap " + path);
    wait(tapActionDelay);
}

bool Scenario::isVisible(const QString &path)
{
    return driver_->run("view " + path).value("visible").toBool();
}

} // namespace pelorin
