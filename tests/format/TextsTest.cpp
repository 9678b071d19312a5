/*
 * Checks how numbers are written and rounded, how missing values are replaced, and how typed text
 * is tested, cleaned and cut. QString counts UTF-16 units, while a reader sees whole characters
 * that may take several of them. The later tests therefore use emoji, flags and combining accents
 * to show that none of these is split or counted twice.
 */
#include "format/Texts.h"
#include "drive/device/ScriptedDevice.h"
#include "format/Numbers.h"
#include "support/Testing.h"

#include <QJsonArray>
#include <QJsonObject>

#include <iomanip>

#include <set>

namespace pelorin {
namespace {

TEST(Numbers, AreWrittenShortestAndWithoutAnExponent)
{
    // The digits are the fewest that read back as the same double, which is why 0.1 + 0.2 keeps
    // seventeen of them. Negative zero loses its sign.
    const std::pair<double, QString> cases[]{{2, "2"},
                                             {-0.0, "0"},
                                             {0.1 + 0.2, "0.30000000000000004"},
                                             {0.00001, "0.00001"},
                                             {1e9, "1000000000"},
                                             {notANumber, "NaN"}};
    for (const auto &[number, text] : cases)
        EXPECT_EQ(numberToText(number), text);
    EXPECT_EQ(addComma(1234567), "1,234,567");
    EXPECT_EQ(fixDecimal(2.96), "3.0");
    // The unit is chosen before rounding: 999.999 thousand becomes 1000k and not 1M.
    EXPECT_EQ(makeBigNumberPretty(999999), "1000k");
    EXPECT_EQ(makeBigNumberPretty(123456789), "123.46M");
}

TEST(Numbers, RoundUpAndCutSafely)
{
    // Adding a half and taking the floor would fail here. The largest double below 0.5 would round
    // up to 1 in the sum, and an odd whole number just above 2^52 would move to its even
    // neighbour.
    const std::pair<double, double> rounded[]{
        {-2.5, -2},
        {2.5, 3},
        {0.49999999999999994, 0},
        {-0.5000000000000001, -1},
        {0x1p52 + 1, 0x1p52 + 1},
        {0x1p53 - 1, 0x1p53 - 1},
        {-(0x1p52 + 1), -(0x1p52 + 1)},
        {4503599627370495.5, 4503599627370496},
    };
    for (const auto &[number, whole] : rounded)
        EXPECT_EQ(roundHalfUp(number), whole) << std::setprecision(17) << number;
    EXPECT_TRUE(std::isnan(roundHalfUp(notANumber)));
    EXPECT_EQ(roundToDecimal(5.25, 1), 5.3);
    // The fraction is cut toward zero and the rest taken modulo 2^32, so 2^32 + 5 gives 5. 1e300
    // is a multiple of 2^32 and gives 0.
    const std::pair<double, int> cases[]{{-89.7, -89}, {notANumber, 0}, {1e300, 0}, {0x1p32 + 5, 5}};
    for (const auto &[number, whole] : cases)
        EXPECT_EQ(toInt32(number), whole);
    // Sorted as text, 10 would come before 2 and the median would be 6.
    std::vector<double> numbers{10, 2, 9, 1};
    EXPECT_EQ(getMedian(numbers), 5.5);
}

TEST(Numbers, RandomOnesReachBothBoundsAndNoFurther)
{
    drive::ScriptedDevice device;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(randomNumber(device.clock, 1, 3));
    // Comparing the whole set catches both a bound that is never drawn and a number beyond one.
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));
}

TEST(Texts, OnlyAMissingValueIsReplaced)
{
    // An empty text and false are values in their own right and must survive; only null and
    // undefined give way to the substitute.
    const std::pair<QJsonValue, QString> texts[]{
        {QJsonValue::Undefined, "none"},
        {QJsonValue::Null, "none"},
        {"", ""},
        {false, "false"},
        {QJsonArray{1, "a"}, R"([1,"a"])"},
        {QJsonObject{{"a", 1}}, R"({"a":1})"},
    };
    for (const auto &[value, text] : texts)
        EXPECT_EQ(replaceNull(value, "none"), text) << qPrintable(text);
    EXPECT_EQ(replaceNull("", "none"), "");
    EXPECT_EQ(replaceNull(12.5), "12.5");
    EXPECT_EQ(replaceNullNumber({}), 0);
    EXPECT_EQ(replaceNullNumber(" 12.5 "), 12.5);
    EXPECT_TRUE(std::isnan(replaceNullNumber("abc")));
    EXPECT_FALSE(toBoolean("TRUE", false));
    EXPECT_FALSE(toBoolean("false"));
    EXPECT_EQ(getIconMarkerPos("9"), 6);
    EXPECT_EQ(getIconMarkerPos("yacht"), 4);
    EXPECT_EQ(getIconMarkerPos(-1), 0);
}

TEST(Texts, TypedOnesAreTestedAndCleaned)
{
    // The address may stand anywhere in the text. Capitals are accepted before the @ but not after
    // it.
    for (const QString &good : QStringList{"ann@sea.example", "Ann@sea.org", "write to a@b.co today"})
        EXPECT_TRUE(isValidEmail(good)) << qPrintable(good);
    for (const QString &bad : QStringList{"ann@Sea.org", "ann@sea.ORG", "ann@sea", "ann@sea.o"})
        EXPECT_FALSE(isValidEmail(bad)) << qPrintable(bad);
    // Spaces count toward the six characters that are needed. The é does not count as a letter, so
    // five of them and a digit fail.
    EXPECT_TRUE(isValidPassword("a1    "));
    for (const QString &bad : QStringList{"abcdef", "123456", "abc12", "ééééé1"})
        EXPECT_FALSE(isValidPassword(bad)) << qPrintable(bad);

    EXPECT_EQ(replaceInvalidCharacters("L'Été, No. 2 (a-b)+"), "Lt No 2 (a-b)+");
    EXPECT_EQ(showAsPassword("abc"), "•••");
    // Eight UTF-16 units make three visible characters, a ship, an accented e and a flag, and each
    // gets one dot.
    EXPECT_EQ(showAsPassword(QString::fromUtf8("\U0001F6A2e\u0301\U0001F1EC\U0001F1F7")), "•••");
    EXPECT_EQ(showAsPassword(""), "");
    // XCIX is a well-formed Roman numeral and keeps its capitals; IIII is not, so it is treated as
    // a word.
    EXPECT_EQ(titleCase("QUEEN  mary XCIX IIII"), "Queen  Mary XCIX Iiii");
}

TEST(Texts, AreCutAtWholeCharacters)
{
    // In UTF-16 units the ship takes 2, the family 8, the flag 4 and the accented letter 3.
    const QString ship = QString::fromUtf8("\U0001F6A2");
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString greece = QString::fromUtf8("\U0001F1EC\U0001F1F7");
    const QString accented = QString::fromUtf8("e\u0301\u0323");
    struct Cut {
        QString text;
        qsizetype most;
        QString kept;
    };
    // The limit counts UTF-16 units, and a character that does not fit whole is left out. Three
    // letters and a ship make 5, and a second ship would make 7, so a limit of 6 keeps one. Limits
    // of zero and below keep nothing.
    const Cut cuts[]{
        {"SVX" + ship + ship, 6, "SVX" + ship},
        {"SVX" + ship + ship, 7, "SVX" + ship + ship},
        {"ab" + family, 9, "ab"},
        {"ab" + family + "c", 10, "ab" + family},
        {"a" + greece + greece, 8, "a" + greece},
        {"Cafe" + accented + "s", 5, "Cafe"},
        {"Cafe" + accented + "s", 7, "Cafe" + accented},
        {QString(10'000, u'\u05D0') + ship, 20, QString(20, u'\u05D0')},
        {"abc", 0, ""},
        {"abc", -1, ""},
    };
    for (const Cut &cut : cuts)
        EXPECT_EQ(cutText(cut.text, cut.most), cut.kept) << qPrintable(cut.text.left(20)) << ' ' << cut.most;
}

TEST(Texts, HalvesOfCharactersAreDroppedBeforeTheyAreFiltered)
{
    // Together the two halves make the ship; either one alone is malformed UTF-16.
    const QChar high(0xD83D), low(0xDEA2);
    const QString ship = QString(high) + low;
    EXPECT_EQ(withoutLoneSurrogates("a" + ship + high + "b" + low + low + "c" + high), "a" + ship + "bc");
    EXPECT_EQ(replaceInvalidCharacters("Piraeus " + ship + high), "Piraeus ");
    // A Unicode regular expression cannot search malformed text, yet both letters around the lone
    // half must be counted.
    EXPECT_EQ(patternOccurrences("a", "a" + QString(low) + "a"), 2);
}

} // namespace
} // namespace pelorin
