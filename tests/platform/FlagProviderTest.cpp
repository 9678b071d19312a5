/*
 * Asks for flags by ids made of two letters and a font size, such as "GR/66", and checks the
 * pictures by their pixels. paintedRect() finds where the flag lies, so that its size and place
 * can be compared apart from the picture around it.
 */
#include "platform/FlagProvider.h"
#include "support/Testing.h"

#include <QImage>

namespace pelorin {
namespace {

/// The smallest rectangle that holds every pixel that is not wholly transparent.
QRect paintedRect(const QImage &image)
{
    // A null rectangle united with a pixel is that pixel, so a blank or null image gives an empty
    // result.
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

TEST(FlagProviderTest, DrawsTheFlagOfTwoLettersInEitherCaseAndNothingForAnyOtherName)
{
    FlagProvider flags;
    QSize size;
    const QImage greek = flags.requestImage("GR/66", &size, {84, 84});
    EXPECT_EQ(size, QSize(84, 84));
    EXPECT_EQ(greek.size(), size);
    EXPECT_FALSE(paintedRect(greek).isEmpty());
    EXPECT_EQ(flags.requestImage("gr/66", &size, {84, 84}), greek);
    EXPECT_NE(flags.requestImage("FR/66", &size, {84, 84}), greek);
    // Wrong here are the number or kind of letters, a size that is zero, no number or absent, and
    // the empty id.
    for (const char *id : {"GRC/66", "G/66", "G1/66", "ÉR/66", "GR/0", "GR/x", "GR", ""})
        EXPECT_TRUE(flags.requestImage(QString::fromUtf8(id), &size, {84, 84}).isNull()) << id;
}

TEST(FlagProviderTest, CentresTheFlagAtItsFontSizeInThePictureAskedFor)
{
    FlagProvider flags;
    QSize size;
    const QImage own = flags.requestImage("GR/66", &size, {});
    ASSERT_EQ(own.size(), size);
    const QRect ownPainted = paintedRect(own);
    ASSERT_FALSE(ownPainted.isEmpty());
    EXPECT_TRUE(QRect(QPoint(), size).contains(ownPainted));

    const QSize box{120, 100};
    const QRect painted = paintedRect(flags.requestImage("GR/66", &size, box));
    EXPECT_EQ(painted.size(), ownPainted.size()) << "the size of the flag follows the font size alone";
    // The flag moves by half of the room gained: a picture of 80 by 90 in this box would move by
    // 20 and 5.
    const QPoint expected =
        ownPainted.topLeft() + QPoint(box.width() - own.width(), box.height() - own.height()) / 2;
    EXPECT_LE((painted.topLeft() - expected).manhattanLength(), 2)
        << painted.topLeft().x() << ',' << painted.topLeft().y();

    const QRect half = paintedRect(flags.requestImage("GR/33", &size, box));
    // Rounding to whole pixels counts twice once the half is doubled, hence the tolerance.
    EXPECT_NEAR(half.width() * 2, painted.width(), 4);
    EXPECT_NEAR(half.height() * 2, painted.height(), 4);
}

} // namespace
} // namespace pelorin
