#pragma once

#include "gravlo/geo/Location.h"

#include <QObject>

#include <optional>

namespace pelorin {

class OptionStore;

/// The positions that are kept between launches.
class KnownPositions : public QObject
{
public:
    explicit KnownPositions(OptionStore &store);

    /// The reference position. Without a stored one it is the device's last, or else a built-in one.
    gravlo::Location curloc;
    /// The last known position of the device.
    std::optional<gravlo::Location> lastgpspos;
    std::optional<gravlo::Location> previousgpspos;

private:
    void completeReferencePosition();
};

} // namespace pelorin
