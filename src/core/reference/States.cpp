#include "core/reference/States.h"

#include <span>

namespace pelorin {
namespace {

// clang-format off
constexpr QStringView myStateListNamesUSA[] = {
    u"Alabama", u"Alaska", u"Arizona", u"Arkansas", u"Armed Forces", u"Armed Forces America",
    u"Armed Forces Pacific", u"California", u"Colorado", u"Connecticut", u"Delaware", u"Florida", u"Georgia",
    u"Guam", u"Hawaii", u"Idaho", u"Illinois", u"Indiana", u"Iowa", u"Kansas", u"Kentucky", u"Louisiana",
    u"Maine", u"Maryland", u"Massachusetts", u"Michigan", u"Minnesota", u"Mississippi", u"Missouri",
    u"Montana", u"Nebraska", u"Nevada", u"New Hampshire", u"New Jersey", u"New Mexico", u"New York",
    u"North Carolina", u"North Dakota", u"Ohio", u"Oklahoma", u"Oregon", u"Pennsylvania", u"Puerto Rico",
    u"Rhode Island", u"South Carolina", u"South Dakota", u"Tennessee", u"Texas", u"Utah", u"Vermont",
    u"Virgin Islands", u"Virginia", u"Washington", u"Washington DC", u"West Virginia", u"Wisconsin",
    u"Wyoming",
};
constexpr QStringView myStateListNamesCanada[] = {
    u"Alberta", u"British Columbia", u"Manitoba", u"New Brunswick", u"Newfoundland and Labrador",
    u"Nova Scotia", u"Northwest Territories", u"Nunavut", u"Ontario", u"Prince Edward Island", u"Quebec",
    u"Saskatchewan", u"Yukon",
};
constexpr QStringView myStateListNamesSpain[] = {
    u"Andalusia", u"Aragon", u"Asturias", u"Balearic Islands", u"Basque Country", u"Canary Islands",
    u"Cantabria", u"Castilla La Mancha", u"Castile - Leon", u"Catalonia", u"Ceuta", u"Extremadura",
    u"Galicia", u"La Rioja", u"Madrid", u"Melilla", u"Murcia", u"Navarra", u"Valencian Community",
};
// clang-format on

std::span<const QStringView> statesOf(const QString &country)
{
    if (country == "United States")
        return myStateListNamesUSA;
    if (country == "Canada")
        return myStateListNamesCanada;
    if (country == "Spain")
        return myStateListNamesSpain;
    return {};
}

} // namespace

bool hasStates(const QString &country)
{
    return !statesOf(country).empty();
}

QStringList searchStates(const QString &country, const QString &text)
{
    QStringList found;
    for (const QStringView state : hasStates(country) ? statesOf(country) : myStateListNamesUSA) {
        if (!text.isEmpty() && state.startsWith(text, Qt::CaseInsensitive))
            found.append(state.toString());
    }
    return found;
}

} // namespace pelorin
