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
        const Enum whenMissing = field;
        store.onLoad(key, [this, &field, codes, whenMissing](const QJsonValue &value) {
            // A missing or empty code, or one of another kind, takes the default.
            const QString code = value.toString();
            const qsizetype index = codes.indexOf(code);
            field = index < 0 ? whenMissing : static_cast<Enum>(index);
            if (index < 0 && !code.isEmpty())
                unlisted_.insert(&field, code);
            else
                unlisted_.remove(&field);
        });
        store.onSave(key, [this, &field, codes] {
            return QJsonValue(unlisted_.value(&field, codes.value(static_cast<int>(field))));
        });
    });
}

QVariantMap UnitOptions::codes() const
{
    QVariantMap chosen;
    forEachChoice(*this, [&](const QString &key, const auto &field, const QStringList &codes) {
        chosen.insert(key, unlisted_.value(&field, codes.at(static_cast<int>(field))));
    });
    return chosen;
}

} // namespace pelorin
