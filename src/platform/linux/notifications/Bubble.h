#pragma once

#include "platform/linux/bus/BusObject.h"

namespace pelorin {

BusObject notificationServer();

/// A notification in the terms of org.freedesktop.Notifications.
struct Bubble {
    QString title;
    /// Plain text.
    QString body;
    bool urgent = false;
    /// The server's id of the bubble whose place it takes, or 0.
    uint replaces = 0;

    /// The arguments of Notify. \a actions are keys and labels in turn.
    QVariantList notifyArguments(const QStringList &actions = {}) const;
};

} // namespace pelorin
