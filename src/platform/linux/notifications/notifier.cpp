/// pelorin-notifier FILE TOKEN: shows the notifications that the app leaves overdue in its hand-over
/// file. It sleeps until the file changes or one is overdue, and ends when none is pending.

#include "platform/linux/notifications/Handover.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace pelorin {
namespace {

class Notifier
{
public:
    Notifier(QString fileName, QString token)
        : fileName_(std::move(fileName))
        , token_(std::move(token))
    {
        // The file is replaced with every change, so it is the folder that is watched.
        watcher_.addPath(QFileInfo(fileName_).path());
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &timer_,
                         [this] { timer_.start(0); });
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.callOnTimeout([this] { review(); });
        timer_.start(0);
    }

private:
    void review()
    {
        const Handover handover = Handover::read(fileName_);
        QList<Handover::Item> pending = handover.items;
        pending.removeIf([this](const Handover::Item &item) { return item.overdue <= shownUpTo_; });
        if (handover.token != token_ || pending.isEmpty())
            return QCoreApplication::quit();

        std::ranges::stable_sort(pending, {}, &Handover::Item::overdue);
        const auto now = Handover::Moment::clock::now();
        for (const auto &[overdue, id, bubble] : std::as_const(pending)) {
            if (overdue > now)
                return timer_.start(std::chrono::ceil<std::chrono::milliseconds>(overdue - now));
            show(id, bubble);
            shownUpTo_ = overdue;
        }
        QCoreApplication::quit();
    }

    void show(int id, Bubble bubble)
    {
        bubble.replaces = serverIds_.value(id, bubble.replaces);
        serverIds_[id] = notificationServer()
                             .callAndWait("Notify", bubble.notifyArguments())
                             .arguments()
                             .value(0)
                             .toUInt();
    }

    QString fileName_;
    QString token_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
    Handover::Moment shownUpTo_;
    QMap<int, uint> serverIds_;
};

} // namespace
} // namespace pelorin

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        qCritical("pelorin-notifier is started by Pelorin.");
        return 2;
    }
    pelorin::Notifier notifier(arguments[1], arguments[2]);
    return QCoreApplication::exec();
}
