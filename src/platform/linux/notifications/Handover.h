#pragma once

#include "platform/linux/notifications/Bubble.h"

#include <chrono>

namespace pelorin {

/// The pending notifications, as the app leaves them in a file for its helper, `pelorin-notifier`.
///
/// The app takes out each one that it delivers or cancels. One that is still there a little after
/// its moment was left by an app that is dead or hangs, and the helper shows it.
struct Handover {
    /// The same in every process, and proof against a change of the wall clock.
    using Moment = std::chrono::steady_clock::time_point;

    struct Item {
        /// When the helper is to step in.
        Moment overdue;
        /// The app's id of the notification.
        int id = 0;
        Bubble bubble;
    };

    /// Empty when the file is missing or damaged.
    static Handover read(const QString &fileName);
    bool write(const QString &fileName) const;

    /// Names the helper that is in charge; any other ends.
    QString token;
    QList<Item> items;
};

} // namespace pelorin
