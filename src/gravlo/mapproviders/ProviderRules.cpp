/*
 * Looks up the treatment of a provider's tiles by its name.
 */
#include "gravlo/mapproviders/ProviderRules.h"

#include "gravlo/mapproviders/IMapProvider.h"

#include <QHash>

namespace gravlo {

ProviderRules ProviderRules::of(const IMapProvider &provider)
{
    static const QHash<QString, ProviderRules> byName{
        {"NAUTICAL", {.commonHeaders = true}},
        {"NAUTICAL DARK", {.commonHeaders = true, .darkened = true}},
        {"DENSITY", {.commonHeaders = true, .halved = true, .covered = false}},
        {"SHIPS", {.commonHeaders = true, .covered = false, .errorBackground = false}},
    };
    // The match is exact and case-sensitive; any other name gets the defaults, with covered and
    // errorBackground on and the rest off.
    return byName.value(provider.toString());
}

} // namespace gravlo
