/*
 * Renders a built-in SVG at the wanted size, then recolours it through its own alpha channel.
 */
#include "platform/IconProvider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pelorin {

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{}

QImage IconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QSvgRenderer icon(QStringLiteral(":/icons/%1.svg").arg(id.section(u'/', 0, 0)));
    if (!icon.isValid())
        return {};

    *size = requestedSize.isEmpty() ? icon.defaultSize() : requestedSize;
    QImage image(*size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.render(&painter);
    // SourceIn keeps the alpha that the icon has drawn and replaces only its colours, so soft
    // edges survive the fill.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(u'#' + id.section(u'/', 1)));
    return image;
}

} // namespace pelorin
