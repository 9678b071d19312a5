#include "core/DeviceModels.h"

#include <QStringList>

namespace pelorin::models {

std::optional<int> correctedDpi(const QString &model)
{
    if (QStringList{"Lenovo K920", "VIBE Z2 Pro"}.contains(model))
        return 490;
    if (QStringList{"Mate 20 Pro", "Huawei Mate 20 Pro", "HuaweiMate 20 Pro"}.contains(model))
        return 538;
    return std::nullopt;
}

bool isRedmiNote7(const QString &model)
{
    return model == u"Redmi Note 7";
}

bool isGalaxyM20(const QString &model)
{
    return QStringList{"SM-M205F", "SM-M205FN", "SM-M205G"}.contains(model);
}

bool isGalaxyS10(const QString &model)
{
    return QStringList{"SM-G973F", "SM-G973U", "SM-G973W", "SM-G973U1"}.contains(model);
}

bool isGalaxyS10plus(const QString &model)
{
    return QStringList{"SM-G975F", "SM-G975U", "SM-G975W", "SM-G975U1", "SM-G9750"}.contains(model);
}

} // namespace pelorin::models
