/*
 * Checks the text helpers with Cyrillic, accented, malformed and empty input, counting code points
 * rather than bytes.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace Platform {

TEST(Text, CaseAndLettersWorkOnCodePoints)
{
    EXPECT_EQ(ToUpper("ёжик, café 7€ 😀"), "ЁЖИК, CAFÉ 7€ 😀");
    EXPECT_EQ(ToLower("ЯЁZ"), "яёz");
    EXPECT_EQ(LetterCount("Привет!"), 7);
    EXPECT_EQ(Letters("Привет", 1, 3), "рив");
    EXPECT_EQ(Letters("Привет", 9, 3), "");
}

TEST(Text, MalformedBytesAreReplacedWithoutLosingTheirNeighbours)
{
    // A stray continuation byte, a lead byte cut short by y, an overlong zero and a truncated end
    // give one U+FFFD apiece.
    EXPECT_EQ(DecodeUtf8("\x80x\xD0y\xC0\x80z\xE2\x82"), U"\uFFFDx\uFFFDy\uFFFDz\uFFFD");
}

TEST(Text, SplitKeepsEmptyPieces)
{
    EXPECT_EQ(Split(";a;;b", ';'), (std::vector<std::string>{"", "a", "", "b"}));
    // Inserted text is not searched again, or this would not end.
    EXPECT_EQ(ReplaceAll("{0} of {0}", "{0}", "{0}{0}"), "{0}{0} of {0}{0}");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, NumbersPrintShortestAndParseStrictly)
{
    for (const char* text : {"20", "1.5", "0.1", "-3.25", "1000000", "0.00001"})
        EXPECT_EQ(FormatFloat(ParseFloat(text).value()), text);
    EXPECT_EQ(FormatFloat(-0.0f), "0");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last number does not fit an int.
    for (const char* text : {"", "12a", "1.5", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

} // namespace Platform
