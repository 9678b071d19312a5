/*
 * Starts the service from the command line and keeps it running in Qt's event loop. main prepares
 * a Qt application and hands over to serve, which reads the options, builds the service, writes
 * the files asked for and prints the address. A std::runtime_error thrown on the way comes back to
 * main, which prints it and returns a failing status.
 */
#include "service/Chart.h"
#include "service/Service.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSaveFile>

#include <iostream>

using namespace pelorin::standin;

namespace {

void print(const QString &line)
{
    // endl flushes, so a script that reads the output through a pipe sees the line at once.
    std::cout << line.toStdString() << std::endl;
}

/// The file appears whole, so that a script may wait for it.
void write(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Until commit renames the temporary file, path keeps its old content; a failed step throws
    // first and leaves it so.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit())
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
}

quint16 portFrom(const QString &text)
{
    bool isPort = false;
    // Fails for empty text, a negative number or one above 65535, such as 70000; 0 passes.
    const quint16 port = text.toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("not a port: " + text.toStdString());
    return port;
}

int serve()
{
    const QCommandLineOption port("port", "The port to listen on; any free one by default.", "N", "0");
    const QCommandLineOption settings("write-settings", "Once listening, write settings for the app.",
                                      "FILE");
    const QCommandLineOption passage("write-passage", "Write the sample passage as NMEA sentences.", "FILE");
    const QCommandLineOption captcha("captcha", "Demand a captcha for logins and registrations.");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the Quendrix web service, on loopback.");
    parser.addHelpOption();
    parser.addOptions({port, settings, passage, captcha});
    // Ends the program here on --help or an unknown option.
    parser.process(*qApp);

    Service service(portFrom(parser.value(port)));
    service.backend.announce = print;
    service.backend.configuration["loginHasCaptcha"] = parser.isSet(captcha);
    if (parser.isSet(passage))
        write(parser.value(passage), samplePassage());
    if (parser.isSet(settings))
        write(parser.value(settings), QJsonDocument(service.settings()).toJson());

    print("Stand-in service at " + service.address());
    print("Demo account: " + demoAccount().email + ", password " + demoAccount().password);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // The tiles need fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable above must already be set.
    const QGuiApplication application(argc, argv);
    try {
        return serve();
    } catch (const std::runtime_error &error) {
        std::cerr << "pelorin-service: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
