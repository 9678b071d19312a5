/*
 * Pins down which texts count as JSON, and how values are read as text or number when they were
 * written as the other.
 */
#include "core/Json.h"
#include "support/Testing.h"

namespace pelorin {
namespace {

QJsonValue parsed(const char *text)
{
    return json::parse(text).value();
}

TEST(Json, ScalarsParseButFragmentsDoNot)
{
    for (const char *text : {"null", " 5\n", "\"a\"", "[]", "\xEF\xBB\xBF{}"})
        EXPECT_TRUE(json::parse(text)) << text;
    // "1,2" and its like would slip through a parser that wraps a scalar in brackets before
    // reading it.
    for (const char *text : {"", " ", "1,2", "1],[2", "{}x", "<html>"})
        EXPECT_FALSE(json::parse(text)) << text;
}

TEST(Json, NumbersAndTextsStandForEachOther)
{
    EXPECT_EQ(json::text(parsed("237000000")), "237000000");
    EXPECT_EQ(json::text(parsed("[1]")), "");
    EXPECT_EQ(json::text(parsed(R"("a\ud83db\ud83d\udea2")")), QString::fromUtf8("ab\U0001F6A2"));
    EXPECT_EQ(json::number(parsed("\"12.5\"")), 12.5);
    // Cut towards zero, not rounded down to -3.
    EXPECT_EQ(json::wholeNumber(parsed("-2.9")), -2);
    for (const char *text : {"\"nan\"", "\"\"", "1e30", "true", "{}"})
        EXPECT_FALSE(json::wholeNumber(parsed(text))) << text;
}

} // namespace
} // namespace pelorin
