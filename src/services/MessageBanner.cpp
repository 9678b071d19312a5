#include "services/MessageBanner.h"

#include "dialogs/DialogView.h"
#include "format/Numbers.h"
#include "platform/Browser.h"
#include "platform/Surface.h"

#include <QImage>

namespace pelorin {
namespace {

constexpr QLatin1String bannerDialog{"banner"};
constexpr QLatin1String testImage{":/icons/rose.svg"};
constexpr Millis usualDelay = 10s;
/// The side of the square that the picture is fitted into, in units.
constexpr double pictureSide = 300;

Millis delayOf(const QString &text)
{
    const double seconds = textToNumber(text);
    if (text.isEmpty() || std::isnan(seconds))
        return usualDelay;
    return Millis(std::max(0, toInt32(seconds * 1000)));
}

} // namespace

MessageBanner::MessageBanner(const Needs &needs)
    : use_(needs)
{
    use_.dialogs.define({
        .id = bannerDialog,
        .background = true,
        .taps = {{"bClose", use_.dialogs.closeLater()},
                 {"bannerClip", after(tapDelay, [this] { goMessageBanner(); })}},
    });
}

void MessageBanner::callMessageBanner(const Banner &banner, const QString &delay)
{
    banner_ = banner;
    use_.clock.after(delayOf(delay), this, [this] { showMessageBanner(); });
}

void MessageBanner::testMessageBanner()
{
    callMessageBanner({.image = testImage, .id = "b" + QString::number(randomNumber(use_.clock, 1, 1000))});
}

void MessageBanner::showMessageBanner()
{
    if (banner_.image.isEmpty() || messageBannerShownList_.contains(banner_.id))
        return;
    messageBannerShownList_.insert(banner_.id);
    // An open banner is replaced in place, and takes its picture and its download with it.
    use_.dialogs.showMessage(bannerDialog, use_.dialogs.isOpen(bannerDialog) ? Fade::None : Fade::AsUsual);
    loadImage();
}

void MessageBanner::loadImage()
{
    if (banner_.image == testImage) {
        onImageMessageBannerLoaderReady(QImage(testImage));
        return;
    }
    const HttpHandlers handlers{
        .complete =
            [this](const QByteArray &body) { onImageMessageBannerLoaderReady(QImage::fromData(body)); },
        .failed = [](int) {},
    };
    use_.http.send({.address = banner_.image}, &use_.dialogs.keep<QObject>(), handlers);
}

void MessageBanner::onImageMessageBannerLoaderReady(const QImage &image)
{
    if (image.isNull())
        return;
    const View bannerClip = use_.dialogs["bannerClip"];
    bannerClip.setSize(QSizeF(image.size()).scaled(pictureSide, pictureSide, Qt::KeepAspectRatio));
    bannerClip.set("source", use_.surface.publishImage(bannerDialog, image));
}

void MessageBanner::goMessageBanner()
{
    use_.browser.open(banner_.link);
}

} // namespace pelorin
