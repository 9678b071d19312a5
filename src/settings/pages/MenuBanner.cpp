/*
 * Downloads a picture into the menu's banner holder by way of the surface, emptying the holder
 * first and recording the address once a picture has been decoded.
 */
#include "settings/pages/MenuBanner.h"

#include "platform/Surface.h"
#include "settings/drawer/SettingsDrawer.h"

#include <QImage>

namespace pelorin {

MenuBanner::MenuBanner(HttpClient &http, Surface &surface, SettingsDrawer &drawer)
    : loader_(http)
    , surface_(surface)
    , drawer_(drawer)
{}

void MenuBanner::loadimagebannerOptions(const QString &address)
{
    loader_.close();
    show({}, {});
    loader_.load(
        {.address = address},
        {.complete = [this, address](const QByteArray &body) { show(address, QImage::fromData(body)); },
         .failed = [](int) {}});
}

void MenuBanner::show(const QString &address, const QImage &picture)
{
    const QString holder = QStringLiteral("bannerContainer");
    const QUrl source = surface_.publishImage(holder, picture);
    drawer_.panel().omc()[holder].set("source", picture.isNull() ? QUrl() : source);
    // Bytes that decode to no image give a null QImage, which clears the source and the address
    // alike, so the recorded address is never that of a broken picture.
    optionsBannerLoaded_ = picture.isNull() ? QString() : address;
}

} // namespace pelorin
