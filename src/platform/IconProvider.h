#pragma once

#include <QQuickImageProvider>

namespace pelorin {

/// Draws the built-in icons in any colour and size, as "image://icon/NAME/RRGGBB" or ".../AARRGGBB".
class IconProvider : public QQuickImageProvider
{
public:
    IconProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace pelorin
