#include "app/AppMain.h"
#include "core/Build.h"
#include "platform/DataFolder.h"
#include "platform/QtMessages.h"
#include "platform/linux/LinuxDevice.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include <iostream>

using namespace pelorin;

namespace {

bool hasDisplay()
{
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

/// What Qt must know before the application object is made.
void prepareQt(bool withDisplay)
{
    dropRuntimeFolderWarning();
    QGuiApplication::setApplicationName("pelorin");
    QGuiApplication::setApplicationDisplayName("Pelorin");
    // The desktop entry that the package installs, so that the window takes its name and icon.
    QGuiApplication::setDesktopFileName("pelorin");
    QGuiApplication::setApplicationVersion(build::currentVersion);
    LinuxDevice::prepareDrawing();
    // Qt would abort before the command line has been answered.
    if (!withDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

LocationSource readLocationSource(const QString &text)
{
    const auto source = LocationSource::parse(text);
    if (!source)
        throw std::runtime_error("--location takes " + QString(LocationSource::syntax).toStdString());
    if (const QString fault = source->fault(); !fault.isEmpty())
        throw std::runtime_error(fault.toStdString());
    return *source;
}

LinuxOptions readOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Reports a boat's position to the Quendrix vessel-tracking service.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"host", "The service's web host.", "URL"},
        {"reference-host", "A public site that tells whether the internet works.", "URL"},
        {"settings", "A file of hosts, keys and tokens; see docs/settings.md.", "FILE"},
        {"data-dir", "The folder for vessels, voyages and options.", "DIR"},
        {"location", QString("Where the position comes from: %1.").arg(LocationSource::syntax), "SOURCE",
         "geoclue"},
    });
    parser.addPositionalArgument("link", "The address that the app is opened for.", "[URL]");
    parser.process(*qApp);

    const QString given = parser.value("data-dir");
    const QString dataDir =
        given.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : given;
    // Without a folder the app would run, and keep nothing.
    if (const QString fault = faultOfDataFolder(dataDir); !fault.isEmpty())
        throw std::runtime_error(
            (QLatin1StringView(given.isEmpty() ? "the data folder " : "--data-dir ") + dataDir + u' ' + fault)
                .toStdString());
    return {
        .settings = readBuildSettings(
            {parser.value("settings"), parser.value("host"), parser.value("reference-host")}),
        .dataDir = dataDir,
        .location = readLocationSource(parser.value("location")),
        .link = parser.positionalArguments().value(0),
    };
}

int run(const LinuxOptions &options)
{
    if (options.settings.webHost == BuildSettings().webHost)
        std::cerr
            << "pelorin: no service is set; name one with --host URL, or as webHost in --settings FILE\n";

    LinuxDevice device(options);
    AppMain app(device.platform());
    app.myInit();
    device.surface.window().show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool withDisplay = hasDisplay();
    prepareQt(withDisplay);
    const QGuiApplication application(argc, argv);
    try {
        const LinuxOptions options = readOptions();
        if (!withDisplay)
            throw std::runtime_error("there is no display; set DISPLAY or WAYLAND_DISPLAY");
        return run(options);
    } catch (const std::runtime_error &error) {
        std::cerr << "pelorin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
