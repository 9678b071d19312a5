#include "core/UnitOptions.h"

#include "core/OptionStore.h"

namespace pelorin {

namespace {

/// Calls \a visit with each choice's key, its field, and its codes in the order of its enumerators.
void forEachChoice(auto &units, auto visit)
{
    visit("timerep", units.timerep, QStringList{"DEFAULT", "UTC", "LT", "MT", "DIF"});
    visit("latlonrep", units.latlonrep, QStringList{"decimal", "DMS", "DMD"});
    visit("unitDistance", units.unitDistance, QStringList{"nm", "km", "miles"});
    visit("unitSpeed", units.unitSpeed, QStringList{"knots", "kmph", "mph"});
    visit("unitWind", units.unitWind, QStringList{"knots", "kmph", "mph", "mps", "beauforts"});
    visit("unitTemperature", units.unitTemperature, QStringList{"celcius", "fahrenheit"});
}

} // namespace

UnitOptions::UnitOptions(OptionStore &store)
{
    forEachChoice(*this, [&]<typename Enum>(const QString &key, Enum &field, const QStringList &codes) {
        OptionStore::Texts<Enum> texts;
        for (const QString &code : codes)
            texts.append({static_cast<Enum>(texts.size()), code});
        store.keepEnum(key, field, field, texts);
    });
}

QVariantMap UnitOptions::codes() const
{
    QVariantMap chosen;
    forEachChoice(*this, [&](const QString &key, auto field, const QStringList &codes) {
        chosen.insert(key, codes.at(static_cast<int>(field)));
    });
    return chosen;
}

} // namespace pelorin
