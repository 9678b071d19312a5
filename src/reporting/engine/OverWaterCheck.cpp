/*
 * Tells land from water in one of two ways and answers by signal. sendVeskCheck fetches a map
 * picture and looks at its centre, with awaitsResult_ letting through one result; the older method
 * posts the position to the service and passes on its verdict, without using that flag.
 */
#include "reporting/engine/OverWaterCheck.h"

#include "core/Json.h"
#include "core/MapProviders.h"
#include "core/WebHost.h"
#include "platform/Http.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

namespace pelorin {
namespace {

// Covers pixels 45 to 55 in both directions, so a picture must be at least 56 by 56.
constexpr QRect centralBlock(45, 45, 11, 11);

bool isAllBlack(const QImage &picture)
{
    for (int x = centralBlock.left(); x <= centralBlock.right(); ++x) {
        for (int y = centralBlock.top(); y <= centralBlock.bottom(); ++y) {
            // The mask drops alpha, as opaque black is 0xff000000 and not 0. One pixel of another
            // colour is enough for water.
            if ((picture.pixel(x, y) & RGB_MASK) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

OverWaterCheck::OverWaterCheck(HttpClient &http, const MapProviders &providers, const WebHost &host)
    : http_(http)
    , providers_(providers)
    , host_(host)
{}

void OverWaterCheck::sendVeskCheck(LatLon position)
{
    awaitsResult_ = true;
    if (const auto address = providers_.overWaterImageUrl(position.lat, position.lon))
        http_.send({.address = *address}, this,
                   {[this](const QByteArray &bytes) { onloadImageToMemory(bytes); }});
}

void OverWaterCheck::onloadImageToMemory(const QByteArray &bytes)
{
    // A picture without the block says nothing, least of all "land".
    const QImage picture = QImage::fromData(bytes);
    // The picture is tested first, so an unusable one leaves the flag set and another check's
    // picture can still answer. Of two checks under way, the first usable picture wins.
    if (!picture.rect().contains(centralBlock) || !std::exchange(awaitsResult_, false))
        return;
    if (isAllBlack(picture))
        emit land();
    else
        emit water();
}

void OverWaterCheck::sendVeskCheck_OLD_METHOD(LatLon position)
{
    const QJsonObject record{{"lat", position.lat}, {"lon", position.lon}};
    const HttpRequest request{
        .address = host_.api("/check_land_water"),
        .body = QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact),
        .contentType = "application/json",
    };
    http_.send(request, this, {[this](const QByteArray &body) { completeSendVeskCheck(body); }});
}

void OverWaterCheck::completeSendVeskCheck(const QByteArray &body)
{
    const std::optional<const QJsonValue> answer = json::parse(body);
    if (!answer)
        return;
    // A reply that parses but holds neither "land" nor "stop" counts as water; one that does not
    // parse gives no signal.
    const QString result = (*answer)["result"].toString();
    if (result == u"land")
        emit land();
    else if (result == u"stop")
        emit stopDemanded();
    else
        emit water();
}

} // namespace pelorin
