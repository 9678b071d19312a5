/*
 * Runs the driver as a command-line program: it reads the options, then takes one command a line
 * from standard input and prints each answer as one line of JSON. It goes on until the driver has
 * ended or the input is used up. Bad options and other runtime errors end it with a message on
 * standard error and a failure code.
 */
#include "drive/Driver.h"
#include "platform/QtMessages.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

using namespace pelorin::drive;

namespace {

int positive(const QString &text, const char *option, int most = std::numeric_limits<int>::max())
{
    // Gives 0 for text that is no number or does not fit an int, so the range check rejects those
    // too.
    const int value = text.toInt();
    if (value < 1 || value > most)
        throw std::runtime_error(std::string("bad value for --") + option);
    return value;
}

DriverOptions readOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Pelorin on a virtual clock. Reads one command a line.");
    parser.addHelpOption();
    parser.addOptions({
        {"host", "The service's web host.", "URL"},
        {"reference-host", "The public reference host.", "URL"},
        {"data-dir", "The folder of the option store and the exports.", "DIR"},
        {"secrets", "Where the credential store keeps its entries.", "FILE"},
        {"settings", "The build settings.", "FILE"},
        {"size", "The surface in pixels.", "WxH"},
        {"dpi", "The density.", "N"},
        {"api-level", "The Android API level.", "N"},
        {"device-id", "The device's unique id.", "TEXT"},
        {"now", "Where the virtual clock starts.", "ISO-8601"},
    });
    // Ends the program itself on --help or an unknown option. It needs the application object, so
    // main() creates that first.
    parser.process(*qApp);
    if (parser.value("host").isEmpty())
        throw std::runtime_error("--host is required");

    DriverOptions options{
        .host = parser.value("host"),
        .referenceHost = parser.value("reference-host"),
        .dataDir = parser.value("data-dir"),
        .settingsFile = parser.value("settings"),
    };
    DeviceOptions &device = options.device;
    device.secretsFile = parser.value("secrets");
    // Tests whether the option was given, not whether it has text, so an empty size is an error
    // and not the default.
    if (const QString size = parser.value("size"); parser.isSet("size")) {
        // "1080x1920" gives 1080 and 1920. "1080" leaves the second part empty and "1x2x3" leaves
        // it as "2x3"; both are refused.
        device.size = {positive(size.section(u'x', 0, 0), "size", DeviceOptions::longestSide),
                       positive(size.section(u'x', 1), "size", DeviceOptions::longestSide)};
    }
    if (parser.isSet("dpi"))
        device.dpi = positive(parser.value("dpi"), "dpi");
    if (parser.isSet("api-level"))
        device.apiLevel = positive(parser.value("api-level"), "api-level");
    if (parser.isSet("device-id"))
        device.deviceId = parser.value("device-id");
    if (parser.isSet("now"))
        device.now = QDateTime::fromString(parser.value("now"), Qt::ISODate);
    // Text that is not an ISO date gives an invalid time, which is caught here.
    if (!device.now.isValid())
        throw std::runtime_error("bad value for --now");
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object, which picks its display platform from the
    // environment.
    prepareHeadless();
    pelorin::dropRuntimeFolderWarning();
    const QGuiApplication application(argc, argv);
    try {
        Driver driver(readOptions());
        // Asks the driver first, so after its end the program does not wait for another line.
        for (std::string line; !driver.hasEnded() && std::getline(std::cin, line);) {
            const QJsonDocument answer(driver.run(QString::fromStdString(line)));
            // The compact form has no line breaks, and std::endl flushes, so a caller on a pipe
            // gets each answer before it sends the next command.
            std::cout << answer.toJson(QJsonDocument::Compact).constData() << std::endl;
        }
    } catch (const std::runtime_error &error) {
        std::cerr << "pelorin-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
