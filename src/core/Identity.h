#pragma once

#include "platform/DeviceInfo.h"

namespace qx {
struct Globals;
}

namespace pelorin {

class Clock;
class OptionStore;
struct BuildSettings;

/// How this device and this installation are known to the service and to the diagnostics.
class Identity
{
public:
    struct Needs {
        const DeviceInfo &info;
        const BuildSettings &settings;
        Clock &clock;
        OptionStore &store;
        qx::Globals &global;
    };

    explicit Identity(Needs needs);
    Q_DISABLE_COPY_MOVE(Identity)

    /// Reads the operating system, the brand, the model and the system's properties.
    void detectOS();
    void getUniqueId() { uniqueId = use_.info.facts().uniqueId; }
    void getUniqueIdFromANE() { uniqueIdFromANE = use_.info.facts().vendorId; }
    /// The region of the device's locale: "US" for "en_US".
    QString getCountryCode() const { return use_.info.facts().localeName.mid(3, 2); }

    /// Builds the fingerprint from the unique id as last read.
    void getFpt();
    /// Builds the common request headers of the globals record; they carry the fingerprint.
    void getHeaders();

    /// Made at the first launch, and then kept.
    QString installid;
    QString uniqueId;
    /// The unique id of the vendor kind.
    QString uniqueIdFromANE;
    QString fpt;
    /// "Android" or empty.
    QString myOS;
    DeviceProperties properties;

private:
    void setInstallId();

    Needs use_;
};

} // namespace pelorin
