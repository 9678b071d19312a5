#pragma once

#include <QQuickImageProvider>

namespace pelorin {

/// Draws the flag of a country with a two-letter code, as "image://flag/CODE/PIXELS": the colour font's
/// picture of it at a size of PIXELS, centred in a picture of the size asked for, or of its own.
///
/// Laying out a colour glyph decodes its bitmap anew each time, which costs as much as making all the rest
/// of a row of a list; Qt keeps the pictures that it asks for here, so that each flag is drawn once.
class FlagProvider : public QQuickImageProvider
{
public:
    FlagProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace pelorin
