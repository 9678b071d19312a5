#pragma once

#include <QObject>

namespace pelorin {

/// The energy-saving modes in which the device may hold the app back.
///
/// An implementation answers at once with what it knows; a mode that it has not learnt yet is off.
/// It need not watch the modes before one has been read.
class DeviceModes : public QObject
{
    Q_OBJECT

public:
    virtual bool isIdle() = 0;
    virtual bool isPowerSave() = 0;

signals:
    /// Either mode has changed.
    void changed();
};

} // namespace pelorin
