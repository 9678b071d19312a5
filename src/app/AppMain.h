#pragma once

#include "platform/Platform.h"

#include <QObject>

namespace pelorin {

/// The one application object: it owns every component, connects them, and runs the start-up and
/// lifecycle sequences.
class AppMain : public QObject
{
public:
    explicit AppMain(const Platform &platform);

    void myInit();

private:
    Platform platform_;
};

} // namespace pelorin
