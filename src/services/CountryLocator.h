#pragma once

#include <QString>

namespace pelorin {

class Identity;
class KnownPositions;

/// Moves the reference position to a country.
class CountryLocator
{
public:
    CountryLocator(const Identity &identity, KnownPositions &positions);

    /// Takes a two-letter code in either case, or none for the device's own country. A code without a
    /// known position changes nothing.
    void goCountry(const QString &code = {});
    /// The map zoom that shows the whole of the country last gone to.
    int curzoom() const { return curzoom_; }

private:
    const Identity &identity_;
    KnownPositions &positions_;
    int curzoom_ = 0;
};

} // namespace pelorin
