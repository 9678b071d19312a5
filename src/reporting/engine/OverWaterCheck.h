#pragma once

#include "format/LatLon.h"

#include <QObject>

namespace pelorin {

class HttpClient;
class MapProviders;
class WebHost;

/// Finds out whether a position lies over water, from a small map picture in which land is pure black.
///
/// A check has at most one result: none when its picture does not load, or another's has come first.
class OverWaterCheck : public QObject
{
    Q_OBJECT

public:
    OverWaterCheck(HttpClient &http, const MapProviders &providers, const WebHost &host);

    void sendVeskCheck(LatLon position);
    /// Asks the service in place of looking at a picture.
    void sendVeskCheck_OLD_METHOD(LatLon position);

signals:
    void land();
    void water();
    /// The service wants reporting stopped at once.
    void stopDemanded();

private:
    void onloadImageToMemory(const QByteArray &bytes);
    void completeSendVeskCheck(const QByteArray &body);

    HttpClient &http_;
    const MapProviders &providers_;
    const WebHost &host_;
    bool awaitsResult_ = false;
};

} // namespace pelorin
