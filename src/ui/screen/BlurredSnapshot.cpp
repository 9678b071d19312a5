/*
 * Covers the screen with a blurred picture of itself. The screen is grabbed without the views that
 * are left out, reduced by a factor, blurred in rows and columns, and published as the source of
 * the image, which then fades in or out. Reducing first keeps the number of pixels to blur low.
 * Hiding ends by publishing an empty picture in place of the old one.
 */
#include "ui/screen/BlurredSnapshot.h"

#include "platform/Surface.h"
#include "ui/ViewMotion.h"

#include <QImage>
#include <QUrl>

namespace pelorin {
namespace {

constexpr QRgb emptySnapshot = 0x1A2548;

/// Averages each pixel with its neighbours in the row, and swaps the axes: applied twice, it is a box blur.
QImage blurRowsAndTranspose(const QImage &source, int reach)
{
    QImage target(source.size().transposed(), QImage::Format_RGB32);
    const int count = 2 * reach + 1;
    for (int y = 0; y < source.height(); ++y) {
        // Reading rows as QRgb needs a 32-bit format, which reduced() and this function's own
        // target provide.
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int at = x - reach; at <= x + reach; ++at) {
                // Past the ends the edge pixel is repeated, so `count` is the right divisor there
                // too.
                const QRgb pixel = row[std::clamp(at, 0, source.width() - 1)];
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
            target.setPixel(y, x, qRgb(red / count, green / count, blue / count));
        }
    }
    return target;
}

QImage reduced(const QImage &screen, QSize surface, int factor)
{
    // Rounds up, so a width of 1081 at factor 8 gives 136 pixels, not 135.
    const QSize size((surface.width() + factor - 1) / factor, (surface.height() + factor - 1) / factor);
    if (!screen.isNull())
        return screen.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertedTo(QImage::Format_RGB32);
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(QColor(emptySnapshot));
    return blank;
}

} // namespace

int getBlurFactor(double buttonsScale)
{
    if (buttonsScale <= 2)
        return 8;
    return buttonsScale == 3 || buttonsScale == 4 ? int(buttonsScale) * 4 : 20;
}

BlurredSnapshot::BlurredSnapshot(Surface &surface, FrameClock &frames, const View &image, Blur blur,
                                 QList<View> leftOut)
    : surface_(surface)
    , image_(image)
    , blur_(blur)
    , leftOut_(std::move(leftOut))
    , fade_(frames)
{
    // Keeps the image out of its own snapshot. Callers must not list it as well: a second entry
    // would save the opacity 0 and restore that.
    leftOut_.append(image);
}

QImage BlurredSnapshot::capture() const
{
    // Made transparent, not hidden: a text field keeps its focus and its keyboard.
    QList<double> opacities;
    for (const View &view : leftOut_) {
        opacities.append(view.opacity());
        view.setOpacity(0);
    }
    QImage screen = surface_.grab();
    for (const View &view : leftOut_)
        view.setOpacity(opacities.takeFirst());
    return screen;
}

void BlurredSnapshot::createBlurBackground(int factor)
{
    QImage picture = reduced(capture(), surface_.size(), factor);
    // The even number of passes brings the axes back into place; a radius of 10 averages 2 * 5 + 1
    // = 11 pixels.
    for (int pass = 0; pass < 2 * blur_.quality; ++pass)
        picture = blurRowsAndTranspose(picture, blur_.radius / 2);
    image_.set("source", surface_.publishImage(image_.name(), picture));
    image_.show();
}

void BlurredSnapshot::fadeIn(bool fromNothing)
{
    isLeaving_ = false;
    if (fromNothing)
        image_.setOpacity(0);
    fade_.fade(image_, 1, fadeTime);
}

void BlurredSnapshot::hideBlurBackground()
{
    // A second call during the fade returns here and leaves it running.
    if (!isBlurredBitmap() || std::exchange(isLeaving_, true))
        return;
    fade_.fade(image_, 0, fadeTime, [this] { hideBlurBackgroundCompletely(); });
}

void BlurredSnapshot::hideBlurBackgroundCompletely()
{
    isLeaving_ = false;
    fade_.stop();
    image_.hide();
    // createBlurBackground() only shows the image, so it must find it opaque.
    image_.setOpacity(1);
    image_.set("source", surface_.publishImage(image_.name(), {}));
}

} // namespace pelorin
