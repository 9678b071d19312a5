#pragma once

#include "platform/Lifecycle.h"
#include "platform/linux/TerminationSignals.h"

class QWindow;

namespace pelorin {

class Surface;

/// The lifecycle of a desktop window: the app is in the background while the window is minimised, hidden
/// or suspended, and ends when the window is closed or the process is told to.
class WindowLifecycle final : public Lifecycle
{
public:
    explicit WindowLifecycle(Surface &surface);

    void bringToFront() override;
    void quit() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followWindow();
    void announceExit();

    QWindow &window_;
    TerminationSignals termination_{[this] { quit(); }};
    bool isInFront_ = true;
    bool isObscured_ = false;
    bool hasExited_ = false;
};

} // namespace pelorin
