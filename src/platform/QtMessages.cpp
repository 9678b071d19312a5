/*
 * Puts a filter before Qt's current message handler, which still gets all messages but those
 * containing one text.
 */
#include "platform/QtMessages.h"

#include <QString>

namespace pelorin {

void dropRuntimeFolderWarning()
{
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(u"XDG_RUNTIME_DIR not set"))
                print(type, context, message);
        });
}

} // namespace pelorin
