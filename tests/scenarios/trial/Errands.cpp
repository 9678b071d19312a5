#include "Errands.h"

#include "app/AppMain.h"
#include "drive/device/ScriptedDevice.h"
#include "platform/Storage.h"
#include "service/routes/Routes.h"

#include <QJsonDocument>

namespace pelorin::trial {

void Errands::useHost(const QString &address)
{
    QJsonObject settings = service.settings();
    for (const QString &key : settings.keys())
        settings[key] = settings[key].toString().replace(service.address(), address);
    service.backend.configuration = standin::defaultConfiguration(address);
    options.host = address;
    QFile file(options.settingsFile = folder.filePath("settings.json"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QJsonDocument(settings).toJson());
}

void Errands::tryTo(std::initializer_list<const char *> commands)
{
    for (const char *command : commands)
        tryTo(QString::fromUtf8(command));
}

void Errands::tryTo(const QString &command)
{
    const bool taken = accepts(command);
    if (!taken)
        refused.append(command);
    else if (command.startsWith(u"tap ") || command.startsWith(u"open "))
        accepts("wait 500");
}

void Errands::signInAgain()
{
    service.backend.accounts = {standin::demoAccount()};
    store("istrylogin", "true");
    store("loginusername", standin::demoAccount().email);
    store("loginpassword", standin::demoAccount().password);
}

void Errands::errands()
{
    launch();
    wait(3s);
    // Without a first answer to its configuration the app does not start, and offers nothing more.
    if (!state("started").toBool()) {
        wait(2min);
        return;
    }
    tryTo({"tap veskClip.bStart", "wait 300", "tap fasaDown.bStartCruising", "wait 300",
           "tap messageClip.bClose"});
    for (int minute = 0; minute < 11 * 12; ++minute) {
        position.latitude += 0.00012;
        fix();
        wait(5s);
    }
    tryTo({"event deactivate", "wait 70000", "event activate", "tap veskClip.bStop", "wait 1000", "key back",
           "key back"});

    app().core.positions.lastgpspos = {37, 23};
    app().search.globalSearch.loadSearchNew("aeg");
    tryTo({"wait 2000", "open dialog selectMyVessel", "tap longListUp.longlist", "type alba", "wait 1600",
           "tap longListUp.longlist", "type #vozqulmax", "wait 1600", "key back", "key back", "key back"});

    tryTo({"open dialog vesselDetails", "tap messageClip.bVesselName", "type WANDERER", "tap messageClip.bOK",
           "tap messageClip.fasaDown.bOK", "tap messageClip.bYes", "wait 2000", "key back", "key back"});

    tryTo({"open page clipLogin", "tap leftClip.bDeleteAccount", "tap messageClip.clip1",
           "tap messageClip.passwordMC"});
    tryTo("type " + standin::demoAccount().password);
    tryTo({"tap messageClip.bOnOffConfirmDelete", "tap messageClip.bSubmit", "wait 3000", "key back",
           "key back"});
    if (!service.backend.account(standin::demoAccount().email))
        service.backend.accounts.append(standin::demoAccount());

    tryTo({"open dialog forgotPassword", "tap messageClip.bEmail", "type skipper@sea.example", "key enter",
           "wait 1000", "key back", "key back"});

    tryTo({"open dialog registerNewEmail", "tap messageClip.bEmail", "type zoe@sea.example",
           "tap messageClip.bPassword", "type secret12", "tap messageClip.bFirstName", "type Zoe",
           "tap messageClip.bLastName", "type Hara", "tap messageClip.bState", "type tex", "wait 2000",
           "tap messageClip.clip1", "tap messageClip.bPrivate", "tap messageClip.bTerms",
           "tap messageClip.bCreateAccount", "wait 500"});
    if (service.backend.configuration["loginHasCaptcha"].toBool())
        tryTo("captcha " + service.backend.captchaToken);
    tryTo({"wait 2000", "key back", "key back"});

    device().settings.googleClientId = "client";
    app().account.session.isSocialLoginSupported = true;
    tryTo({"google choose ada@sea.example Ada Byron", "open dialog registerNew",
           "tap messageClip.bLoginGoogle", "wait 7000", "tap messageClip.bCountry", "type spa", "wait 2000",
           "tap messageClip.clip1", "tap messageClip.bState", "type gal", "wait 2000",
           "tap messageClip.clip1", "tap messageClip.bBusiness", "tap messageClip.bSave", "wait 2000",
           "key back", "key back"});

    tryTo({"open page clipLogin", "tap leftClip.bLoginLogout", "wait 2000", "key back", "key back",
           "wait 1000", "open dialog login", "wait 500", "tap messageClip.bEmail"});
    tryTo("type " + standin::demoAccount().email);
    tryTo("tap messageClip.bPassword");
    tryTo("type " + standin::demoAccount().password);
    tryTo({"tap messageClip.fasaDown.bLogin", "wait 5000", "key back", "key back"});
    run("state");
}

QHash<QString, QList<QJsonObject>> Errands::voyages()
{
    Storage storage(options.dataDir, Storage::Durability::Kill);
    storage.load();
    QHash<QString, QList<QJsonObject>> points;
    for (const Storage::Journal &journal : storage.journals())
        points.insert(journal.id, storage.entries(journal.id).value_or(QList<QJsonObject>()));
    return points;
}

QJsonObject Errands::storedVessel()
{
    Storage storage(options.dataDir, Storage::Durability::Kill);
    storage.load();
    return storage.option("myVesselsList").toArray().first().toObject();
}

} // namespace pelorin::trial
