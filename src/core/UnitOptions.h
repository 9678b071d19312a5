#pragma once

#include "format/Units.h"

#include <QVariantMap>

namespace pelorin {

class OptionStore;

/// The user's units and representations, kept between launches.
class UnitOptions : public Units
{
public:
    explicit UnitOptions(OptionStore &store);
    Q_DISABLE_COPY_MOVE(UnitOptions)

    /// Each choice as it is stored, under its key.
    QVariantMap codes() const;
};

} // namespace pelorin
