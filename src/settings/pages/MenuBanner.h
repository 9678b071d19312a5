#pragma once

#include "platform/Http.h"

class QImage;

namespace pelorin {

class SettingsDrawer;
class Surface;

/// Fetches the picture that the main menu can show below its rows.
class MenuBanner
{
public:
    MenuBanner(HttpClient &http, Surface &surface, SettingsDrawer &drawer);

    /// Empties the holder, where it stays without an address or after a failure.
    void loadimagebannerOptions(const QString &address);
    /// The address of the picture in the holder.
    const QString &optionsBannerLoaded() const { return optionsBannerLoaded_; }

private:
    void show(const QString &address, const QImage &picture);

    HttpLoader loader_;
    Surface &surface_;
    SettingsDrawer &drawer_;
    QString optionsBannerLoaded_;
};

} // namespace pelorin
