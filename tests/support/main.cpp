#include "drive/device/DeviceOptions.h"
#include "support/Testing.h"

#include <QGuiApplication>

namespace {

QtMessageHandler printMessage = nullptr;

/// A fault in the artwork shows only as a warning, so such a warning fails the test that caused it.
void failOnArtworkWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains("qrc:/") || message.startsWith("The view ") || message.startsWith("Cannot draw "))
        ADD_FAILURE() << message.toStdString();
    else
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("TZ", "UTC");
    pelorin::drive::prepareHeadless();
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnArtworkWarning);
    return RUN_ALL_TESTS();
}
