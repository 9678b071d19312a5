#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <memory>

namespace pelorin {

class LocationService;

/// Where the device is. Whatever is unknown is not a number.
struct LocationUpdate {
    double latitude = qQNaN();
    double longitude = qQNaN();
    /// Horizontal, in metres.
    double accuracy = qQNaN();
    /// In metres a second; a negative one is unknown too.
    double speed = qQNaN();
    /// In metres.
    double altitude = qQNaN();
};

/// \a update with what cannot be true taken for unknown, as a receiver that errs is no witness: a
/// position off the globe is none; a speed that is negative, not finite or beyond any boat's, a negative
/// or infinite accuracy and an altitude below -1,000 m or above 10,000 m are not known. Every reader gets
/// updates only through this.
LocationUpdate plausible(LocationUpdate update);

/// One listener's subscription to location updates. It ends with this object, which its own
/// handler may destroy.
class LocationReader : public QObject
{
public:
    using Handler = std::function<void(const LocationUpdate &update)>;

    ~LocationReader() override;

private:
    friend class LocationService;
    LocationReader(LocationService &service, Millis interval, Handler handler);

    LocationService &service_;
    Millis interval_;
    Handler handler_;
    Millis nextDue_{};
};

/// The source of the device's position.
///
/// An implementation runs its receiver only while there is a demand, and never delivers from
/// within demandChanged().
class LocationService
{
public:
    LocationService() = default;
    virtual ~LocationService() = default;
    Q_DISABLE_COPY_MOVE(LocationService)

    /// False when the device has no location service.
    virtual bool isSupported() = 0;
    /// Access to the location is switched off for the app, so a reader would get nothing.
    virtual bool isMuted() = 0;

    /// Hands updates to \a handler, about one every \a interval, while the reader lives.
    [[nodiscard]] std::unique_ptr<LocationReader> read(Millis interval, LocationReader::Handler handler);
    /// The shortest interval that a reader has asked for; none without a reader.
    std::optional<Millis> demand() const;

protected:
    /// A reader has come or gone.
    virtual void demandChanged() {}
    void deliverToAll(const LocationUpdate &update);
    /// Delivers to those readers whose interval is up at the moment \a now.
    void deliverWhereDue(const LocationUpdate &update, Millis now);

private:
    friend class LocationReader;
    void deliver(const LocationUpdate &update, const std::function<bool(LocationReader &)> &takes);

    QList<LocationReader *> readers_;
};

} // namespace pelorin
