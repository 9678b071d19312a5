/*
 * Keeps a GeoClue client running while there is a demand. An attempt goes from open(), which asks
 * the manager for a client, to startClient(), which sets it up and starts it; readLocation() then
 * fetches and delivers each announced location. Replies are tied to session_, so close() drops
 * those still on their way. A failure either settles access_ or leads to a new attempt after
 * retryPause.
 */
#include "platform/linux/location/GeoClueLocation.h"

namespace pelorin {
namespace {

constexpr uint exactAccuracyLevel = 8;

BusObject geoClue(const QString &kind, const QString &path)
{
    return {QDBusConnection::SystemBus, "org.freedesktop.GeoClue2", path, "org.freedesktop.GeoClue2." + kind};
}

BusObject manager()
{
    return geoClue("Manager", "/org/freedesktop/GeoClue2/Manager");
}

LocationUpdate updateFrom(const QVariantMap &properties)
{
    const auto number = [&](const QString &name) { return properties.value(name, qQNaN()).toDouble(); };
    // GeoClue marks an unknown altitude with the lowest double, which becomes NaN here. A missing
    // property is NaN already and fails the comparison as well.
    const bool knowsAltitude = number("Altitude") > std::numeric_limits<double>::lowest();
    return {
        .latitude = number("Latitude"),
        .longitude = number("Longitude"),
        .accuracy = number("Accuracy"),
        .speed = number("Speed"),
        .altitude = knowsAltitude ? number("Altitude") : qQNaN(),
    };
}

} // namespace

GeoClueLocation::GeoClueLocation(Clock &clock)
    : clock_(clock)
    , retry_(clock)
{}

GeoClueLocation::~GeoClueLocation()
{
    close();
}

bool GeoClueLocation::isSupported()
{
    return recheckedAccess() != Access::Missing;
}

bool GeoClueLocation::isMuted()
{
    return recheckedAccess() == Access::Refused;
}

GeoClueLocation::Access GeoClueLocation::recheckedAccess()
{
    // The new attempt answers later, so this question still gets the old state and a following one
    // the new. While session_ exists an attempt is under way, and no second one is begun.
    if (access_ != Access::Presumed && !session_)
        open();
    return access_;
}

void GeoClueLocation::demandChanged()
{
    // With a session but no client yet there is nothing to do, as startClient() reads the demand
    // itself.
    if (!demand())
        close();
    else if (!session_)
        open();
    else if (client_)
        requestInterval();
}

void GeoClueLocation::open()
{
    // An attempt may begin before the pause is over, for instance when the service comes back; the
    // waiting retry must not follow it.
    retry_.stop();
    if (!std::exchange(subscribed_, true)) {
        qRegisterMetaType<QDBusObjectPath>(); // The slot's parameters are looked up by name.
        // GeoClue sends a client's signals to its owner alone, so those of any path are ours.
        geoClue("Client", {})
            .subscribe("LocationUpdated", this, SLOT(readLocation(QDBusObjectPath, QDBusObjectPath)));
        manager().watchService(this, [this](bool present) {
            if (present && demand() && !session_)
                open();
            // Taking client_ away first keeps close() from sending Stop to a service that has
            // gone.
            if (!present && std::exchange(client_, std::nullopt))
                reopenLater();
        });
    }
    session_ = std::make_unique<QObject>();
    manager().call("GetClient", {}, session_.get(), [this](const QDBusMessage &reply) {
        if (isError(reply))
            fail(reply);
        else
            startClient(reply.arguments().value(0).value<QDBusObjectPath>().path());
    });
}

void GeoClueLocation::startClient(const QString &path)
{
    client_ = geoClue("Client", path);
    // These are sent before Start, because GeoClue uses the desktop id to decide whether the app
    // may have the location.
    client_->setProperty("DesktopId", QString("pelorin"));
    client_->setProperty("RequestedAccuracyLevel", exactAccuracyLevel);
    requestInterval();
    client_->call("Start", {}, session_.get(), [this](const QDBusMessage &reply) {
        if (isError(reply))
            return fail(reply);
        // A successful start clears an earlier Missing or Refused. Without a demand the attempt
        // was only a check, so it ends here.
        access_ = Access::Presumed;
        if (!demand())
            close();
    });
}

void GeoClueLocation::requestInterval()
{
    // Rounded down to whole seconds: a demand of 2500 ms asks for 2, one of 800 ms for 0.
    const auto interval = std::chrono::floor<std::chrono::seconds>(demand().value_or(0ms));
    client_->setProperty("TimeThreshold", uint(interval.count()));
}

void GeoClueLocation::readLocation(const QDBusObjectPath &, const QDBusObjectPath &now)
{
    // A signal may still arrive after close(). A client implies a session, which the call below
    // needs as its owner.
    if (!client_)
        return;
    geoClue("Location", now.path()).readProperties(session_.get(), [this](const QVariantMap &properties) {
        if (!properties.isEmpty())
            deliverWhereDue(updateFrom(properties), clock_.sinceLaunch());
    });
}

void GeoClueLocation::fail(const QDBusMessage &reply)
{
    // A missing service or a refusal is not retried on a timer; other errors are. Closing destroys
    // the owner of the very call being answered, which BusObject::call() allows for.
    if (isServiceMissing(reply)) {
        access_ = Access::Missing;
        close();
    } else if (QDBusError(reply).type() == QDBusError::AccessDenied) {
        access_ = Access::Refused;
        close();
    } else {
        reopenLater();
    }
}

void GeoClueLocation::reopenLater()
{
    close();
    if (demand())
        retry_.start(retryPause, [this] { open(); });
}

void GeoClueLocation::close()
{
    retry_.stop();
    session_.reset();
    if (const auto client = std::exchange(client_, std::nullopt))
        client->send("Stop");
}

} // namespace pelorin
