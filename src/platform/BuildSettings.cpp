#include "platform/BuildSettings.h"

#include "platform/Http.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace pelorin {
namespace {

enum class Kind {
    Text,
    /// A web address, or empty.
    Address,
    /// A web address that paths are appended to.
    Host,
};

struct Setting {
    const char *name;
    QString BuildSettings::*member;
    Kind kind = Kind::Text;
};

constexpr Setting knownSettings[] = {
    {"webHost", &BuildSettings::webHost, Kind::Host},
    {"stagingHost", &BuildSettings::stagingHost, Kind::Host},
    {"domain", &BuildSettings::domain},
    {"referenceHost", &BuildSettings::referenceHost, Kind::Host},
    {"placeholderReportKey", &BuildSettings::placeholderReportKey},
    {"captchaKey", &BuildSettings::captchaKey},
    {"satellitePlan", &BuildSettings::satellitePlan},
    {"satelliteProfessionalPlan", &BuildSettings::satelliteProfessionalPlan},
    {"nauticalEntitlement", &BuildSettings::nauticalEntitlement},
    {"entryPlanEntitlement", &BuildSettings::entryPlanEntitlement},
    {"googleClientId", &BuildSettings::googleClientId},
    {"googleClientSecret", &BuildSettings::googleClientSecret},
    {"googleServerClientId", &BuildSettings::googleServerClientId},
    {"googleAuthorizationUrl", &BuildSettings::googleAuthorizationUrl, Kind::Address},
    {"googleTokenUrl", &BuildSettings::googleTokenUrl, Kind::Address},
    {"mapVendorHost", &BuildSettings::mapVendorHost, Kind::Host},
    {"openStreetMapHost", &BuildSettings::openStreetMapHost, Kind::Host},
    {"watercolorHost", &BuildSettings::watercolorHost, Kind::Host},
    {"darkTilesHost", &BuildSettings::darkTilesHost, Kind::Host},
    {"nauticalTilesHost", &BuildSettings::nauticalTilesHost, Kind::Host},
    {"defaultTileUrl", &BuildSettings::defaultTileUrl, Kind::Address},
    {"standardStyle", &BuildSettings::standardStyle},
    {"hybridStyle", &BuildSettings::hybridStyle},
    {"simpleStyle", &BuildSettings::simpleStyle},
    {"blueStyle", &BuildSettings::blueStyle},
    {"darkStyle", &BuildSettings::darkStyle},
    {"overWaterStyle", &BuildSettings::overWaterStyle},
    {"tilesToken", &BuildSettings::tilesToken},
    {"staticToken", &BuildSettings::staticToken},
    {"weatherToken", &BuildSettings::weatherToken},
    {"overWaterToken", &BuildSettings::overWaterToken},
    {"androidrate", &BuildSettings::androidrate, Kind::Address},
    {"androidupdate", &BuildSettings::androidupdate, Kind::Address},
    {"companionApp", &BuildSettings::companionApp, Kind::Address},
    {"analyticsKey", &BuildSettings::analyticsKey},
};

[[noreturn]] void refuse(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

bool fits(const QString &value, Kind kind)
{
    const QUrl url(value);
    switch (kind) {
    case Kind::Address:
        return value.isEmpty() || isWebAddress(url);
    case Kind::Host:
        return isWebAddress(url) && !url.hasQuery() && !url.hasFragment();
    default:
        return true;
    }
}

void assign(BuildSettings &settings, const QString &name, const QJsonValue &value)
{
    const auto *setting = std::ranges::find_if(
        knownSettings, [&](const Setting &known) { return name == QLatin1String(known.name); });
    if (setting == std::end(knownSettings))
        refuse("there is no setting called " + name);
    if (!value.isString())
        refuse("the setting " + name + " must be a text");

    QString text = value.toString();
    while (setting->kind == Kind::Host && text.endsWith(u'/'))
        text.chop(1);
    if (!fits(text, setting->kind))
        refuse("the setting " + name + " must be an http or https address");
    settings.*setting->member = text;
}

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse("cannot read " + path + ": " + file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        refuse(path + " is not JSON: " + error.errorString() + " at byte " + QString::number(error.offset));
    if (!document.isObject())
        refuse(path + " must hold a JSON object");
    return document.object();
}

} // namespace

BuildSettings readBuildSettings(const SettingsSources &sources)
{
    QJsonObject given = sources.file.isEmpty() ? QJsonObject() : readObject(sources.file);
    if (!sources.host.isEmpty())
        given.insert("webHost", sources.host);
    if (!sources.referenceHost.isEmpty())
        given.insert("referenceHost", sources.referenceHost);

    BuildSettings settings;
    for (auto entry = given.constBegin(); entry != given.constEnd(); ++entry)
        assign(settings, entry.key(), entry.value());
    return settings;
}

} // namespace pelorin
