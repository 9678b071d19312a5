/*
 * Pins down the lookups in the built-in tables of countries and states, and the choice between the
 * built-in map configuration and a received one. The tests share no state, and each map test
 * builds its own providers.
 */
#include "core/MapProviders.h"
#include "core/reference/Countries.h"
#include "core/reference/CountryPositions.h"
#include "core/reference/States.h"
#include "platform/BuildSettings.h"
#include "support/Testing.h"

#include <QJsonArray>

namespace pelorin {
namespace {

TEST(Countries, AreFoundByTheStartOfTheNameOrByTheCode)
{
    // Case does not matter: "gR" finds Grenada, Greenland and Greece. The alias decides about
    // "usa" alone, which is neither a code nor the start of a name, and an empty text finds
    // nothing instead of everything. The order of the codes is part of the expectation.
    const std::tuple<QString, UsaAlias, QString> cases[] = {
        {"gR", UsaAlias::Ignored, "GD GL GR"}, {"united", UsaAlias::Ignored, "AE GB UM US"},
        {"us", UsaAlias::Ignored, "US"},       {"usa", UsaAlias::Ignored, ""},
        {"USA", UsaAlias::Accepted, "US"},     {"south korea", UsaAlias::Accepted, ""},
        {"", UsaAlias::Accepted, ""},
    };
    for (const auto &[text, alias, expected] : cases) {
        QStringList codes;
        for (const Country &country : searchCountries(text, alias))
            codes.append(country.code.toString());
        EXPECT_EQ(codes.join(u' '), expected) << qPrintable(text);
    }
}

TEST(Countries, AreLookedUpByTheirExactCode)
{
    EXPECT_EQ(getCountryNameFromCode("BQ"), "Bonaire, Saint Eustatius and Saba");
    // Unlike the search, the lookup minds the case, and an unknown code gives an empty name and a
    // position of 0.
    EXPECT_EQ(getCountryNameFromCode("gr"), "");
    EXPECT_EQ(getCountryLat("XK"), 42.666667);
    EXPECT_EQ(getCountryLon("XK"), 21.166667);
    EXPECT_EQ(getCountryLat("gr"), 0);

    // Both coordinates must be 0 to count as missing, since one alone may be real. A country added
    // without a position shows up in this list.
    QStringList withoutPosition;
    for (const Country &country : myCountryList()) {
        if (const QString code = country.code.toString();
            getCountryLat(code) == 0 && getCountryLon(code) == 0)
            withoutPosition.append(code);
    }
    EXPECT_EQ(withoutPosition.join(u' '), "AN BQ HM SH XX XZ");
}

TEST(States, AreSearchedInTheCountrysListOrElseInThatOfTheUnitedStates)
{
    // North Carolina would be here too if the list of the United States were searched.
    EXPECT_EQ(searchStates("Canada", "NO"), (QStringList{"Nova Scotia", "Northwest Territories"}));
    EXPECT_EQ(searchStates("Spain", "ma"), QStringList{"Madrid"});
    EXPECT_EQ(searchStates("Spain", ""), QStringList());
    // Mexico has no list of its own, so the answer comes from that of the United States;
    // hasStates() tells the two cases apart.
    EXPECT_EQ(searchStates("Mexico", "te"), (QStringList{"Tennessee", "Texas"}));
    EXPECT_FALSE(hasStates("Mexico"));
}

TEST(MapProviders, TheBuiltInConfigurationStandsInForAnUnusableOne)
{
    const BuildSettings settings{.tilesToken = "T1", .overWaterToken = "T4"};
    MapProviders providers(settings);
    // Nothing is built in before the first replace().
    EXPECT_FALSE(providers.overWaterImageUrl(1, 2));

    for (const QJsonValue &member : QList<QJsonValue>{QJsonValue::Undefined, "", false, "{cut", "[]"}) {
        // An empty object is usable and leaves no address, so the one found below must come from
        // the second call.
        providers.replace("{}");
        providers.replace(member);
        EXPECT_EQ(
            providers.overWaterImageUrl(37.5, -0.00001).value_or(QString()),
            "https://api.maps.example/styles/v1/mapbox-official/overwater/static/-0.00001,37.5,10/100x100"
            "?access_token=T4");
    }
    EXPECT_EQ(providers.mapProviders()->value("darkmaptypes")[0][u"mapurl"].toString(),
              "https://api.maps.example/styles/v1/mapbox-official/dark/tiles/512/TILES_Z/TILES_X/TILES_Y"
              "?access_token=T1");
}

TEST(MapProviders, AGivenConfigurationReplacesTheWhole)
{
    const BuildSettings settings;
    MapProviders providers(settings);
    providers.replace(R"({"checkoverwater": {"static": {"url": "STATICMAP_ZOOM/STATICMAP_ZOOM"}}})");
    // The first placeholder is filled in, the second stays.
    EXPECT_EQ(providers.overWaterImageUrl(1, 2).value_or(QString()), "11/STATICMAP_ZOOM");
    providers.replace(R"({"checkoverwater": 5})");
    // This text parses, so it replaces the configuration although its member is of no use; the
    // built-in one does not step in.
    EXPECT_FALSE(providers.overWaterImageUrl(1, 2));
}

} // namespace
} // namespace pelorin
