#include "platform/BuildSettings.h"

#include "platform/Http.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace pelorin {
namespace {

enum class Kind {
    Text,
    /// A web address, or empty.
    Address,
    /// A web address that paths are appended to, which may lie under a path of its own.
    Host,
    /// A web address that paths are appended to, of a service whose requests start from its root.
    Root,
};

struct Setting {
    const char *name;
    QString BuildSettings::*member;
    Kind kind = Kind::Text;
};

constexpr Setting knownSettings[] = {
    {"webHost", &BuildSettings::webHost, Kind::Root},
    {"stagingHost", &BuildSettings::stagingHost, Kind::Root},
    {"domain", &BuildSettings::domain},
    {"referenceHost", &BuildSettings::referenceHost, Kind::Root},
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

/// What is wrong with the web address \a value, parsed as \a url, whatever it is for; empty when nothing is.
QString faultOfAddress(const QString &value, const QUrl &url)
{
    // QUrl takes no port beyond 65535, and would call it an invalid address.
    static const QRegularExpression port(
        R"(^[A-Za-z][-+.\w]*://(?:[^/?#@]*@)?(?:\[[^\]/?#]*\]|[^:/?#]*):(\d+)(?:[/?#]|$))");
    if (const QRegularExpressionMatch given = port.match(value); given.hasMatch()) {
        const uint number = given.captured(1).toUInt();
        if (number < 1 || number > 65535)
            return "needs a port from 1 to 65535";
    }
    if (!isWebAddress(url)) {
        static const QRegularExpression webScheme(R"(^https?:)", QRegularExpression::CaseInsensitiveOption);
        if (!webScheme.match(value).hasMatch())
            return "must be an http or https address";
        // A port that is not a number; a number out of range was refused above.
        static const QRegularExpression badPort(
            R"(^[^:]*://(?:[^/?#@]*@)?(?:\[[^\]/?#]*\]|[^:/?#]*):(?!\d*(?:[/?#]|$)))");
        return badPort.match(value).hasMatch() ? QStringLiteral("needs a port from 1 to 65535")
                                               : QStringLiteral("has no valid host name");
    }
    // The requests carry no credentials in their addresses, and a log would show them.
    static const QRegularExpression userInfo(R"(^[^:]*://[^/?#]*@)");
    if (!url.userInfo().isEmpty() || userInfo.match(value).hasMatch())
        return "must not hold a user name or password";
    return {};
}

/// What is wrong with \a value for a setting of \a kind; empty when nothing is.
QString faultOf(const QString &value, Kind kind)
{
    if (kind == Kind::Text || (kind == Kind::Address && value.isEmpty()))
        return {};
    const QUrl url(value);
    // A regular expression costs the launch its compiler's memory, and a web address whose port is not 0
    // and which has no @ can be faulted by none of those that tell what is wrong with an address.
    if (!isWebAddress(url) || url.port() == 0 || value.contains(u'@')) {
        if (const QString fault = faultOfAddress(value, url); !fault.isEmpty())
            return fault;
    }
    // Paths are appended to a host.
    const bool isHost = kind == Kind::Host || kind == Kind::Root;
    if (isHost && (url.hasQuery() || url.hasFragment()))
        return "must not have a query or a fragment";
    if (kind == Kind::Root && !url.path().isEmpty())
        return "must not have a path";
    return {};
}

/// \a source names the value for the user: the setting, or the option that gave it.
void assign(BuildSettings &settings, const QString &name, const QJsonValue &value, const QString &source)
{
    const auto *setting = std::ranges::find_if(
        knownSettings, [&](const Setting &known) { return name == QLatin1String(known.name); });
    if (setting == std::end(knownSettings))
        refuse("there is no setting called " + name);
    if (!value.isString())
        refuse(source + " must be a text");

    QString text = value.toString();
    while ((setting->kind == Kind::Host || setting->kind == Kind::Root) && text.endsWith(u'/'))
        text.chop(1);
    if (const QString fault = faultOf(text, setting->kind); !fault.isEmpty())
        refuse(source + u' ' + fault);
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
    // The command line's hosts stand in for the file's, whatever those are.
    if (!sources.host.isEmpty())
        given.remove("webHost");
    if (!sources.referenceHost.isEmpty())
        given.remove("referenceHost");
    BuildSettings settings;
    for (auto entry = given.constBegin(); entry != given.constEnd(); ++entry)
        assign(settings, entry.key(), entry.value(), "the setting " + entry.key());
    if (!sources.host.isEmpty())
        assign(settings, "webHost", sources.host, "--host");
    if (!sources.referenceHost.isEmpty())
        assign(settings, "referenceHost", sources.referenceHost, "--reference-host");
    return settings;
}

} // namespace pelorin
