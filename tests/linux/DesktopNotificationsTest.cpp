/*
 * Posts desktop notifications over a private bus to a real Dunst on a virtual screen, or to a
 * mock, and watches what is displayed, answered and left running. The app's timers follow a
 * virtual clock, but the bus, the server and the helper processes run in real time, so their
 * effects are awaited with eventually(). Two tests cover the helper process that stands by to post
 * a pending notification when the app is gone.
 */
#include "platform/linux/notifications/DesktopNotifications.h"
#include "drive/device/ScriptedDevice.h"
#include "platform/linux/notifications/Handover.h"
#include "support/PrivateBus.h"
#include "support/RealTime.h"
#include "support/Testing.h"

#include <QDirIterator>

#include <csignal>

namespace pelorin {
namespace {

const Notification status{.id = 1, .title = "Broadcasting", .category = "sending"};

struct Desktop : testing::Test {
    Desktop()
    {
        notifications.setUp({.categories = {{"sending", {{"stop_sending", "Stop sending", true, true}}}}});
        // Taps and actions go into one list, which keeps their order.
        QObject::connect(&notifications, &LocalNotifications::selected, [this] { answers.append("tap"); });
        QObject::connect(&notifications, &LocalNotifications::actionChosen,
                         [this](const QString &id) { answers.append(id); });
    }

    ChildProcess &startDunst()
    {
        screen.emplace("Xvfb",
                       QStringList{"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        // The display number is complete once its newline has arrived. Reading it earlier could
        // give Dunst no number or part of one.
        EXPECT_TRUE(eventually([this] { return screen->output().endsWith(u'\n'); }));
        // Dunst offers a notification's actions through a menu program; this one takes "Stop sending".
        QFile settings(bus.home() + "/dunstrc");
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[global]\ndmenu = grep Stop\n");
        settings.close();
        // Without WAYLAND_DISPLAY Dunst has to use the X display started above. With -print it
        // writes each notification to its output, where tests read the text.
        return bus.start(server.service, "env",
                         {"-u", "WAYLAND_DISPLAY", "DISPLAY=:" + screen->output().trimmed(), "dunst",
                          "-print", "-config", settings.fileName()});
    }

    void tellDunst(const QString &method, const QVariantList &arguments = {})
    {
        bus.call(server.service, server.path, "org.dunstproject.cmd0." + method, arguments);
    }

    bool displays(int count)
    {
        return eventually([&] {
            return bus.property(server.service, server.path, "org.dunstproject.cmd0.displayedLength")
                   == count;
        });
    }

    void show(Notification notification, const QString &body = {})
    {
        notification.body = body;
        notifications.post(notification);
        // Runs what is due at the present moment, one step after another, without moving the clock
        // on.
        while (clock.step(clock.sinceLaunch())) {
        }
    }

    /// Helpers are told apart from those of other tests by the file on their command line.
    int helpers() const
    {
        int count = 0;
        for (QDirIterator processes("/proc", {"[0-9]*"}); processes.hasNext();) {
            QFile line(processes.next() + "/cmdline");
            // A process may end between the listing and the opening of its file; it then counts as
            // 0.
            count +=
                line.open(QIODevice::ReadOnly) && line.readAll().contains(bus.home().toUtf8() + "/pelorin-");
        }
        return count;
    }

    const BusObject server = notificationServer();
    // Members are destroyed from the last to the first: the notifications before the bus they use,
    // and the bus with its Dunst before the screen.
    std::optional<ChildProcess> screen;
    PrivateBus bus;
    drive::VirtualClock clock{QDateTime::fromSecsSinceEpoch(0), 1};
    drive::ScriptedLifecycle lifecycle{clock};
    DesktopNotifications notifications{clock, lifecycle, {PELORIN_NOTIFIER, "boat", 1h}};
    QStringList answers;
};

TEST_F(Desktop, NotificationsAreUnsupportedUntilThereIsAServer)
{
    ASSERT_TRUE(eventually([&] { return !notifications.isSupported(); }));
    // Posting without a server must do no harm, nor keep the later one from being noticed.
    show(status);
    bus.mock(server.service, "notification_daemon");
    EXPECT_TRUE(eventually([&] { return notifications.isSupported(); }));
}

TEST_F(Desktop, ANotificationIsReplacedAndWithdrawnEvenBeforeTheServerHasAnswered)
{
    ChildProcess &dunst = startDunst();
    // The stopped server can't answer, so replacing and cancelling happen before any notification
    // has an id from it. After SIGCONT just the newest text of the first one may remain.
    dunst.send(SIGSTOP);
    show(status, "first");
    show({.id = 2, .title = "Idle"});
    notifications.cancel(2);
    show(status, "R&D <newest>");
    dunst.send(SIGCONT);
    // The body is sent as markup, so its special characters have to arrive escaped.
    ASSERT_TRUE(eventually([&] { return dunst.output().contains("R&amp;D &lt;newest&gt;"); }));
    EXPECT_TRUE(displays(1));

    notifications.cancelAll();
    EXPECT_TRUE(displays(0));
}

TEST_F(Desktop, ATapAndAnActionReachTheApp)
{
    startDunst();
    show(status);
    ASSERT_TRUE(displays(1));
    // Stands for a tap on the first notification displayed, which also closes it.
    tellDunst("NotificationAction", {0U});
    ASSERT_TRUE(eventually([&] { return answers.size() == 1; }));
    ASSERT_TRUE(displays(0));

    show(status);
    ASSERT_TRUE(displays(1));
    // Dunst passes the actions to its menu program, where grep picks the line with "Stop".
    tellDunst("ContextMenuCall");
    ASSERT_TRUE(eventually([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (QStringList{"tap", "stop_sending"}));
    EXPECT_TRUE(displays(0));
}

TEST_F(Desktop, AWarningTakesThePlaceOfTheStatusAfterTheAppWasKilled)
{
    ChildProcess &dunst = startDunst();
    ChildProcess app(PELORIN_DOOMED, {PELORIN_NOTIFIER});
    ASSERT_TRUE(eventually([&] {
        QDirIterator files(bus.home(), {"pending.json"}, QDir::Files, QDirIterator::Subdirectories);
        const auto items = (files.hasNext() ? Handover::read(files.next()) : Handover()).items;
        // Killing the app is meaningful once the file names the notification to replace and a
        // helper is running. The list is tested for being empty first, because last() needs an
        // item.
        return !items.isEmpty() && items.last().bubble.replaces != 0 && helpers() > 0;
    }));

    // SIGKILL can't be handled, so the app has no chance to post anything itself and the warning
    // must come from the helper.
    app.send(SIGKILL);
    EXPECT_TRUE(eventually([&] { return dunst.output().contains("Broadcasting stopped"); }));
    // One notification, not two: the warning has replaced the status.
    EXPECT_TRUE(displays(1));
    EXPECT_TRUE(eventually([&] { return helpers() == 0; }));
}

TEST_F(Desktop, OneHelperStandsByUntilTheNextRunCancelsWhatIsPending)
{
    // Posting the same id again renews what is pending and must not leave a second helper behind.
    for (int report = 0; report < 3; ++report)
        notifications.post({.id = 1, .title = "Broadcasting stopped", .delay = 21min});
    EXPECT_TRUE(eventually([&] { return helpers() == 1; }));

    // Has posted nothing itself, so cancelAll must reach what the earlier object left pending.
    DesktopNotifications nextRun(clock, lifecycle, {PELORIN_NOTIFIER, "boat"});
    nextRun.cancelAll();
    EXPECT_TRUE(eventually([&] { return helpers() == 0; }));
}

} // namespace
} // namespace pelorin
