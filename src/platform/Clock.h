#pragma once

#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace pelorin {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;
using Action = std::function<void()>;

/// The app's one source of time and chance, and the queue of everything that waits for a moment.
///
/// Actions run in the order of their moments; those of one moment in the order they were armed.
/// An implementation tells the time, and calls runNext() whenever nextDue() has been reached.
class Clock
{
public:
    Clock() = default;
    virtual ~Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)

    /// The device's wall clock, in local time. The user may set it, so it can jump either way.
    virtual QDateTime now() const = 0;
    /// Never jumps back, and runs on while the device sleeps.
    virtual Millis sinceLaunch() const = 0;
    /// Uniform in [0, 1).
    virtual double random() = 0;

    /// Runs \a action after \a delay, unless \a owner has died by then. To cancel, use a Timer.
    void after(Millis delay, const QObject *owner, Action action);

protected:
    std::optional<Millis> nextDue() const;
    void runNext();
    /// nextDue() may have changed.
    virtual void queueChanged() {}

private:
    friend class Timer;
    using Ticket = std::pair<Millis, quint64>;

    Ticket enqueue(Millis due, Action action);
    void cancel(Ticket ticket);

    std::map<Ticket, Action> queue_;
    quint64 issued_ = 0;
    /// What the timers hold, so that they know when the clock has gone.
    const std::shared_ptr<Clock *> handle_ = std::make_shared<Clock *>(this);
};

/// One pending action that can be replaced or cancelled, and that dies with the timer.
///
/// The action may restart, stop or destroy its own timer. A timer may outlive its clock: it is then
/// inactive, and starting it does nothing.
class Timer
{
public:
    explicit Timer(Clock &clock);
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    void start(Millis delay, Action action);
    void startRepeating(Millis period, Action action);
    void stop();
    bool isActive() const { return ticket_.has_value() && !clock_.expired(); }

private:
    Clock *clock() const;

    std::weak_ptr<Clock *> clock_;
    std::optional<Clock::Ticket> ticket_;
};

} // namespace pelorin
