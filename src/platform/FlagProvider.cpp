/*
 * Turns a two-letter code and a pixel size into a picture by laying out two regional indicators,
 * which the emoji font joins into one flag. The layout is measured first, since its extent gives
 * the default size and the centring.
 */
#include "platform/FlagProvider.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace pelorin {
namespace {

/// The two regional indicators that stand for the code; empty unless it is two Latin letters.
QString indicatorsOf(const QString &code)
{
    constexpr char32_t regionalA = 0x1F1E6;
    if (code.size() != 2)
        return {};
    QString indicators;
    for (const QChar letter : code.toUpper()) {
        if (letter < u'A' || letter > u'Z')
            return {};
        // For "de", the offsets 3 and 4 give U+1F1E9 and U+1F1EA.
        const char32_t indicator = regionalA + (letter.unicode() - u'A');
        indicators += QString::fromUcs4(&indicator, 1);
    }
    return indicators;
}

} // namespace

FlagProvider::FlagProvider()
    : QQuickImageProvider(Image)
{}

QImage FlagProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString indicators = indicatorsOf(id.section(u'/', 0, 0));
    // A missing or non-numeric part gives 0, and so a null image with the size left untouched.
    const int pixels = id.section(u'/', 1, 1).toInt();
    if (indicators.isEmpty() || pixels <= 0)
        return {};

    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(pixels);
    QTextLayout layout(indicators, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QSizeF extent(line.naturalTextWidth(), line.height());
    *size = requestedSize.isEmpty() ? QSize(int(std::ceil(extent.width())), int(std::ceil(extent.height())))
                                    : requestedSize;
    QImage image(*size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A flag 30 wide in a picture 50 wide starts at 10; in one 20 wide it starts at -5, cropped
    // evenly.
    layout.draw(&painter, {(size->width() - extent.width()) / 2, (size->height() - extent.height()) / 2});
    return image;
}

} // namespace pelorin
