#include "service/Backend.h"

namespace pelorin::standin {
namespace {

constexpr int yacht = 9;
constexpr int passengerShip = 6;

QJsonObject ship(int id, const QString &name, const QString &type, int typeColour)
{
    return {
        {"SHIP_ID", QString::number(id)},
        {"MMSI", QString::number(237000000 + id)},
        {"SHIPNAME", name},
        {"FLAG", "GR"},
        {"COUNTRY", "Greece"},
        {"AREA_NAME", "Saronic Gulf"},
        {"TYPE_SUMMARY", type},
        {"TYPE_COLOR", QString::number(typeColour)},
        {"SPEED", "5.4"},
        {"INRANGE", "true"},
        {"COURSE", "210"},
        {"HEADING", "208"},
        {"ELAPSED", "3"},
        {"LAT", "37.88"},
        {"LON", "23.58"},
    };
}

QJsonObject port(int id, const QString &name, double latitude, double longitude)
{
    return {
        {"SHIP_ID", QJsonValue::Null},
        {"PORT_ID", QString::number(id)},
        {"PORT_NAME", name},
        {"COUNTRY", "Greece"},
        {"COUNTRY_CODE", "GR"},
        {"CENTERX", QString::number(longitude)},
        {"CENTERY", QString::number(latitude)},
        {"SHIPCOUNT", "12"},
    };
}

} // namespace

Account demoAccount()
{
    return {
        .email = "demo@quendrix.example", .password = "sailing1", .name = "Demo Skipper", .userId = "1001"};
}

QByteArray yachtsAnswer(qsizetype count, qsizetype bytes)
{
    QByteArray answer = "[";
    for (qsizetype i = 1; i <= count; ++i) {
        const QByteArray row =
            (i > 1 ? "," : "")
            + QByteArray(R"({"SHIP_ID":%1,"SHIPNAME":"YACHT %1","FLAG":"GR","TYPE_COLOR":9})")
                  .replace("%1", QByteArray::number(i));
        if (answer.size() + row.size() + 1 > bytes)
            break;
        answer += row;
    }
    return answer + ']';
}

QJsonArray sampleRegister()
{
    return {
        port(1, "AEGINA", 37.746, 23.427),
        port(2, "PIRAEUS", 37.94, 23.63),
        ship(101, "AEGEAN BREEZE", "Sailing Vessel", yacht),
        ship(102, "AEGEAN STAR", "Pleasure Craft", yacht),
        ship(103, "AEGEAN EXPRESS", "Passenger", passengerShip),
        ship(104, "MELTEMI", "Sailing Vessel", yacht),
    };
}

Account *Backend::account(const QString &email)
{
    const auto found = std::ranges::find(accounts, email, &Account::email);
    return found == accounts.end() ? nullptr : &*found;
}

Account &Backend::addAccount(const QString &email, const QString &password, const QString &name)
{
    accounts.append({email, password, name, QString::number(nextUserId++)});
    return accounts.last();
}

} // namespace pelorin::standin
