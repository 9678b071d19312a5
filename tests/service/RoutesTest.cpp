/*
 * Sends requests by hand to the service that the tests run against, and checks what it accepts,
 * answers and stores. Forms go through submit with the common headers, and JSON reports through
 * post without them; both wait for the reply in exchange. A login opens a session that later
 * requests of the same test rely on, so the order of requests matters. Besides the replies,
 * several tests check the service's own list of refusals.
 */
#include "Client.h"
#include "service/Chart.h"

#include <QJsonDocument>

namespace pelorin::standin {
namespace {

const HttpHeaders commonHeaders{
    {"X-Requested-With", "XMLHttpRequest"},
    {"Vessel-Image", "33d41d8cd98f00b204e9800998ecf8427e07"},
    {"Referer", "https://www.quendrix.example"},
    {"app", "vesk"},
    {"version", "1.0.32"},
    {"is-mobile", "1"},
    {"is-cb", "1"},
};

// Both signatures were made with `openssl dgst -md5 -hmac`.
const QJsonObject position{
    {"mmsi", "237000104"},
    {"lat", -67.1086},
    {"lon", 151.21534},
    {"time", "2024-03-05 09:00:00"},
    {"accuracy", 5},
    {"elevation", -1.5},
    {"course", 245},
    {"speed", 53},
    {"status", "0"},
    {"notify", 3},
    {"auth", "6971ce0d23f7724d9a9b"},
    {"isveskapp", "true"},
};
const QJsonObject particulars{
    {"mmsi", "237000104"},
    {"imo", ""},
    {"callsign", ""},
    {"name", "MELTEMI"},
    {"type", "36"},
    {"subtype", ""},
    {"role", ""},
    {"length", 12},
    {"width", 4.5},
    {"eta", "2024/03/05 18:00:00"},
    {"draught", 25},
    {"destination", "AEGINA"},
    {"time", "2024-03-05 09:00:00"},
    {"isveskapp", "true"},
    {"auth", "1ab2664fb63b9f0cd335"},
};

struct RoutesTest : Client {
    QJsonObject submit(const QString &path, const QByteArray &form)
    {
        // A reply that isn't a JSON object, such as "failed 400", gives an empty object, in which
        // a lookup matches neither "success" nor "error".
        return QJsonDocument::fromJson(exchange({path, commonHeaders, form})).object();
    }

    bool logIn(const QByteArray &email, const QByteArray &password, const QByteArray &captcha = {})
    {
        // The values go into the form as they are, so the caller has to encode them, with %40 for
        // an @.
        return submit("/en/users/ajax_login/cache:1",
                      "email=" + email + "&password=" + password
                          + "&cache=2&is_mobile=1&g_recaptcha_response=" + captcha)["val"]
               == "success";
    }

    bool hasSession() { return exchange({"/mob/checkloggedin?_=1"}).contains("success"); }

    QByteArray post(const QString &path, const QJsonObject &object)
    {
        // The object is sent as an array of one, not on its own.
        return exchange({path, {}, QJsonDocument(QJsonArray{object}).toJson(), "application/json"});
    }

    // Holds no password: the registration test appends one twice, while the account for an outside
    // identity is made without.
    const QByteArray newcomer =
        "EMAIL=new%40sea.example&first_name=A&last_name=B&COUNTRY=GR&STATE=&Terms=Terms"
        "&newsletters=0&is_mobile=1&store=google&app=vesk&type_of_use=2";
};

TEST_F(RoutesTest, AcceptsOnlySignedWellFormedReportsOfASession)
{
    // Without a session the reply says so in its body. That doesn't count as a refusal, as the
    // empty list below shows.
    EXPECT_TRUE(post("/mob/send_vesk_data", position).contains("User is not logged in"));
    ASSERT_TRUE(logIn("demo%40quendrix.example", "sailing1"));
    post("/mob/send_vesk_data", position);
    post("/mob/send_vesk_static_data", particulars);
    EXPECT_EQ(service.refusals(), QStringList());

    // Each entry changes or adds one field of a good report, for example a fraction for a whole
    // number, a number for text, text for a number, a T inside the time, or an extra field.
    const QJsonObject faults{{"course", 45},
                             {"speed", 5.3},
                             {"mmsi", 237000104},
                             {"accuracy", "5"},
                             {"time", "2024-03-05T09:00:00"},
                             {"heading", "1"}};
    for (const QString &name : faults.keys()) {
        QJsonObject spoilt = position;
        spoilt[name] = faults[name];
        EXPECT_EQ(post("/mob/send_vesk_data", spoilt), "failed 400") << qPrintable(name);
    }
    service.expireSessions();
    EXPECT_TRUE(post("/mob/send_vesk_static_data", particulars).contains("User is not logged in"));
    // One report of each kind was kept, so nothing that was sent before login, with a fault or
    // after the session expired was stored.
    EXPECT_EQ(service.backend.positionReports, QList{position});
    EXPECT_EQ(service.backend.staticReports, QList{particulars});
}

TEST_F(RoutesTest, RefusesHalfACharacterInAnyTextOfAReportOrARegistration)
{
    ASSERT_TRUE(logIn("demo%40quendrix.example", "sailing1"));
    // 0xD83D is the first half of a surrogate pair and no character by itself. Text cut by length
    // in the middle of an emoji ends like this.
    const QString halfAShip(QChar(0xD83D));
    for (const QString &name : QStringList{"destination", "name", "callsign", "mmsi"}) {
        QJsonObject spoilt = particulars;
        spoilt[name] = spoilt[name].toString() + halfAShip;
        EXPECT_EQ(post("/mob/send_vesk_static_data", spoilt), "failed 400") << qPrintable(name);
        EXPECT_EQ(service.refusals().last(), "POST /mob/send_vesk_static_data: " + name + " is malformed");
    }
    post("/mob/register_vessel", {{"shipname", "SVX" + halfAShip}, {"flag", "GR"}});
    EXPECT_EQ(service.refusals().last(), "POST /mob/register_vessel: shipname is malformed");
    EXPECT_TRUE(service.backend.staticReports.isEmpty());
}

TEST_F(RoutesTest, AccountLivesFromRegistrationToDeletion)
{
    service.backend.configuration["loginHasCaptcha"] = true;
    // The form ends at the captcha's equals sign, so it sends an empty captcha as it stands, and a
    // value can be appended.
    const QByteArray form = newcomer + "&PASSWORD=secret1&repeat_PASSWORD=secret1&g_recaptcha_response=";
    EXPECT_EQ(submit("/en/users/register?cache=1", form)["val"], "error");
    EXPECT_EQ(submit("/en/users/register?cache=1", form + "stand-in-captcha")["val"], "success");
    // First the captcha is missing, then the password is wrong, which shows that each is needed
    // even when the other is right.
    EXPECT_FALSE(logIn("new%40sea.example", "secret1"));
    EXPECT_FALSE(logIn("new%40sea.example", "secret2", "stand-in-captcha"));
    EXPECT_FALSE(hasSession());
    EXPECT_TRUE(logIn("new%40sea.example", "secret1", "stand-in-captcha"));

    const QByteArray deletion =
        "_method=POST&agreeToDelete=on&data[user_deletion][reasoning]=4"
        "&data[user_deletion][reasoning_description]="
        "&data[user_deletion][not_interested_reasoning_description]="
        "&data[user_deletion][went_wrong_description]=&data[user_deletion][password]=";
    // A wrong password must leave the session open; the right one ends both session and account.
    // The list of refusals stays empty through it all.
    submit("/en/users/delete?_=1", deletion + "wrong");
    EXPECT_TRUE(hasSession());
    submit("/en/users/delete?_=1", deletion + "secret1");
    EXPECT_FALSE(hasSession());
    EXPECT_FALSE(service.backend.account("new@sea.example"));
    EXPECT_EQ(service.refusals(), QStringList());
}

TEST_F(RoutesTest, NewIdentityMustBeVouchedForBeforeItGetsAnAccount)
{
    // Each request appends the address that the token speaks for. ERR2 answers a token for another
    // address than the email field, and ERR1 one that agrees with it while there is no account
    // yet.
    const QByteArray identity =
        "email=new%40sea.example&provider=Google&is_mobile=1&token=scripted-id-token:";
    EXPECT_EQ(submit("/en/users/social_authenticate", identity + "other%40sea.example")["code"], "ERR2");
    // The same form fails here and succeeds below, so it is the matching token in between that
    // opens the way.
    EXPECT_EQ(submit("/en/users/create_account?cache=1", newcomer)["val"], "error");
    EXPECT_EQ(submit("/en/users/social_authenticate", identity + "new%40sea.example")["code"], "ERR1");
    EXPECT_FALSE(hasSession());
    EXPECT_EQ(submit("/en/users/create_account?cache=1", newcomer)["user"], "A B");
    EXPECT_TRUE(hasSession());
}

TEST_F(RoutesTest, SearchWantsTheCommonHeadersAndKeepsToItsLimit)
{
    // The limit is part of the path: "/2" asks for /mob/search_json/2, and with empty text all 4
    // matches come back.
    const auto rows = [this](const QString &limit) {
        return QJsonDocument::fromJson(exchange({"/mob/search_json" + limit + "?term=aeg", commonHeaders}))
            .array();
    };
    EXPECT_EQ(rows("").size(), 4);
    EXPECT_EQ(rows("/2").size(), 2);
    EXPECT_EQ(exchange({"/mob/search_json?term=aeg"}), "failed 400");
}

TEST_F(RoutesTest, ChartIsBlackOnLandAndThePassageStaysAtSea)
{
    const auto centreAt = [this](Place place) {
        // Longitude comes before latitude in this path. The image is 100 by 100, so the pixel at
        // 50, 50 shows the place asked for.
        const QString path =
            QStringLiteral("/static/%1,%2,10/100x100").arg(place.longitude).arg(place.latitude);
        return QImage::fromData(exchange({path})).pixelColor(50, 50);
    };
    EXPECT_EQ(centreAt(onLand), Qt::black);
    EXPECT_GT(centreAt(atSea).blue(), 0);

    // The last seven characters are minutes and the rest are degrees: 3756.7072 gives 37 + 56.7072
    // / 60 = 37.94512. Cutting from the end suits both two and three digits of degrees.
    const auto degrees = [](const QByteArray &angle) {
        return angle.chopped(7).toInt() + angle.last(7).toDouble() / 60;
    };
    const QByteArrayList sentences = samplePassage().trimmed().split('\n');
    EXPECT_GT(sentences.size(), 3600);
    for (const QByteArray &sentence : sentences) {
        // A $GPRMC sentence has a status between time and latitude, so its latitude is one field
        // later. After the cut, latitude is at 0 and longitude at 2 in either kind; the hemisphere
        // letters after them aren't read.
        const QByteArrayList fields = sentence.split(',').mid(sentence.startsWith("$GPRMC") ? 3 : 2);
        ASSERT_FALSE(isLand({degrees(fields[0]), degrees(fields[2])})) << sentence.data();
    }
}

} // namespace
} // namespace pelorin::standin
