#pragma once

#include "format/Units.h"

#include <QHash>
#include <QVariantMap>

namespace pelorin {

class OptionStore;

/// The user's units and representations, kept between launches.
///
/// A stored code that is none of its choice's codes stays as it was stored, and the choice acts as its
/// default meanwhile; choosing a value replaces it.
class UnitOptions : public Units
{
public:
    explicit UnitOptions(OptionStore &store);
    Q_DISABLE_COPY_MOVE(UnitOptions)

    template <typename Enum>
    void choose(Enum Units::*choice, Enum value)
    {
        this->*choice = value;
        unlisted_.remove(&(this->*choice));
    }
    /// Whether the choice holds a stored code that is none of its codes.
    template <typename Enum>
    bool isUnlisted(Enum Units::*choice) const
    {
        return unlisted_.contains(&(this->*choice));
    }

    /// Each choice as it is stored, under its key.
    QVariantMap codes() const;

private:
    /// The stored codes that are none of their choice's, by the choice's field.
    QHash<const void *, QString> unlisted_;
};

} // namespace pelorin
