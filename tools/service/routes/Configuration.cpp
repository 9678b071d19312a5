/*
 * Builds the configuration that the app fetches at start, and serves it once the query has the
 * right form. Other handlers read the same object, so a change to it reaches both the app and
 * their checks.
 */
#include "service/routes/Checks.h"
#include "service/routes/Routes.h"

#include <QJsonDocument>

namespace pelorin::standin {

QJsonObject defaultConfiguration(const QString &address)
{
    // The capital words are placeholders. Their order, longitude before latitude, must stay that
    // of the /static/ route, which serveOverWater reads by position.
    const QJsonObject overWater{
        {"url",
         address + "/static/STATICMAP_LON,STATICMAP_LAT,STATICMAP_ZOOM/STATICMAP_WIDTHxSTATICMAP_HEIGHT"},
        {"addzoom", 1},
    };
    const QJsonObject providers{{"checkoverwater", QJsonObject{{"static", overWater}}}};
    // mapproviders is JSON held in a string, so its reader has to parse twice. challenge is the
    // key with which requireSignature checks reports.
    return {
        {"client_country_code", "GR"},
        {"mapproviders", QString::fromUtf8(QJsonDocument(providers).toJson(QJsonDocument::Compact))},
        {"challenge", "stand-in-challenge"},
        {"loginHasCaptcha", false},
    };
}

Answer serveConfiguration(const Request &request, Backend &backend)
{
    const Fields &query = request.query;
    // The installation id is the clock's milliseconds and five digits, or empty: an empty one that the
    // app found stored stays so.
    requireFields(query, {{"version", R"(\d+(\.\d+)*)"},
                          {"installid", R"((-?\d+)?)"},
                          {"email", ".*", FieldRule::Optional},
                          {"loginuserid", ".*", FieldRule::Optional},
                          {"uniqueId"},
                          {"store", "google"},
                          {"login_call", "true", FieldRule::Optional},
                          {"app", "vesk"},
                          {"veskapp", "true"}});
    // The rules make each one optional by itself; this refuses one without the other.
    require(query.contains("email") == query.contains("loginuserid"), "email and loginuserid go together");
    return Answer::json(backend.configuration);
}

} // namespace pelorin::standin
