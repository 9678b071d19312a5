#include "service/routes/Checks.h"
#include "service/routes/Routes.h"
#include "service/routes/Sessions.h"

namespace pelorin::standin {
namespace {

bool isPort(const QJsonObject &row)
{
    return row.contains("PORT_NAME");
}

QString nameOf(const QJsonObject &row)
{
    return (isPort(row) ? row["PORT_NAME"] : row["SHIPNAME"]).toString();
}

QList<QJsonObject> find(const QString &term, const Backend &backend)
{
    QList<QJsonObject> found;
    for (const QJsonValue entry : backend.vesselRegister) {
        const QJsonObject row = entry.toObject();
        if (nameOf(row).contains(term, Qt::CaseInsensitive) || row["MMSI"] == term)
            found.append(row);
    }
    return found;
}

QJsonObject globalResult(const QJsonObject &row)
{
    if (isPort(row)) {
        return {{"typeId", 2},
                {"id", row["PORT_ID"]},
                {"value", nameOf(row)},
                {"desc", "Port [" + row["COUNTRY_CODE"].toString() + ']'},
                {"meta", QJsonObject{{"lat", row["CENTERY"]}, {"lon", row["CENTERX"]}}}};
    }
    return {
        {"typeId", 1},
        {"id", row["SHIP_ID"]},
        {"value", nameOf(row)},
        {"desc", row["TYPE_SUMMARY"].toString() + " [" + row["FLAG"].toString() + ']'},
        {"meta", QJsonObject{{"lat", row["LAT"]}, {"lon", row["LON"]}, {"typeColorId", row["TYPE_COLOR"]}}}};
}

} // namespace

Answer serveRegisterVessel(const Request &request, Backend &backend)
{
    requireMembers(request.json, {{"shipname", R"([-\w !@?;:()*+=]{0,20})"}, {"flag", "([A-Z]{2})?"}});
    if (!signedIn(request, backend))
        return notLoggedIn();
    return Answer::json({{"mmsi", backend.nextMmsi++}});
}

Answer serveAccountVessel(const Request &request, Backend &backend)
{
    const Account *account = signedIn(request, backend);
    return Answer::jsonList(account && account->email == request.arguments[0] ? account->vessels
                                                                              : QJsonArray());
}

Answer serveVesselSearch(const Request &request, Backend &backend)
{
    requireFields(request.query, {{"term", ".+"}, {"filter", "inrange|allships", FieldRule::Optional}});
    const qsizetype limit = request.arguments.isEmpty() ? -1 : request.arguments[0].toInt();
    QJsonArray rows;
    for (const QJsonObject &row : find(request.query["term"], backend).mid(0, limit))
        rows.append(row);
    return Answer::jsonList(rows);
}

Answer serveGlobalSearch(const Request &request, Backend &backend)
{
    requireFields(request.query, {{"term", ".+"}, {"types", R"(\d+(,\d+)*)", FieldRule::Optional}});
    const QStringList types = request.query["types"].split(',', Qt::SkipEmptyParts);
    QJsonArray results;
    for (const QJsonObject &row : find(request.query["term"], backend)) {
        const QJsonObject result = globalResult(row);
        if (types.isEmpty() || types.contains(QString::number(result["typeId"].toInt())))
            results.append(result);
    }
    return Answer::json({{"results", results}});
}

Answer serveNearby(const Request &request, Backend &)
{
    requireFields(request.query, {{"_", R"(\d+)"}});
    Answer answer = Answer::jsonList({});
    answer.headers["Set-Cookie"] = "server=stand-in; Path=/";
    return answer;
}

} // namespace pelorin::standin
