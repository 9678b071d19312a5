#pragma once

#include "platform/LocationService.h"
#include "platform/linux/bus/BusObject.h"

#include <QDBusObjectPath>

namespace pelorin {

/// The location from GeoClue, which runs the receiver only while there is a reader.
///
/// That GeoClue is missing, or refuses the app, is known only once it has answered. Each question
/// about such a state has it checked again, so a remedy is noticed without any polling.
class GeoClueLocation final : public QObject, public LocationService
{
    Q_OBJECT

public:
    static constexpr Millis retryPause = 15s;

    explicit GeoClueLocation(Clock &clock);
    ~GeoClueLocation() override;

    bool isSupported() override;
    bool isMuted() override;

private slots:
    void readLocation(const QDBusObjectPath &before, const QDBusObjectPath &now);

private:
    enum class Access { Presumed, Missing, Refused };

    void demandChanged() override;
    Access recheckedAccess();
    void open();
    void startClient(const QString &path);
    void requestInterval();
    void fail(const QDBusMessage &reply);
    void reopenLater();
    void close();

    Clock &clock_;
    Access access_ = Access::Presumed;
    bool subscribed_ = false;
    /// Owns the calls of the running attempt, from open() to close().
    std::unique_ptr<QObject> session_;
    std::optional<BusObject> client_;
    Timer retry_;
};

} // namespace pelorin
