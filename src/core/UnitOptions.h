#pragma once

#include "format/Units.h"

#include <QMap>
#include <QString>

namespace pelorin {

class OptionStore;

/// The user's units and representations, kept between launches.
class UnitOptions : public Units
{
public:
    explicit UnitOptions(OptionStore &store);
    Q_DISABLE_COPY_MOVE(UnitOptions)

    /// Each choice as it is stored, under its key.
    QMap<QString, QString> codes() const;
};

} // namespace pelorin
