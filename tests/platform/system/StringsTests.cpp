/*
 * Checks the text helpers one by one with fixed examples: number formatting and parsing,
 * splitting, replacing, UTF-8 decoding, collation and MD5. The tests share no state.
 */
#include <gmock/gmock.h>

#include "platform/system/Collation.h"
#include "platform/system/Md5.h"
#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"

namespace twofold {
namespace {

using namespace testing;

TEST(Strings, FloatTextHasSevenDigitsAndAlwaysReadsBack) {
    // Exponents start below 0.0001 and at 1E+07. Negative zero and NaN are written as 0, and
    // infinity as the largest float cut to seven digits, which is still finite and so can be
    // parsed again.
    const std::pair<float, std::string> cases[] = {
        {100, "100"},        {-12.25f, "-12.25"},    {0.123456789f, "0.1234568"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"}, {0.000015f, "1.5E-05"}, {9999999, "9999999"},        {1e7f, "1E+07"},
        {-0.0f, "0"},        {std::nanf(""), "0"},   {HUGE_VALF, "3.402823E+38"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Strings::FloatText(value), text);
        EXPECT_TRUE(Strings::ParseFloat(text)) << text;
    }
}

TEST(Strings, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +12\t"), 12);
    EXPECT_EQ(Strings::ParseFloat("-.5"), -0.5f);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1.5", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e39", "1,5"}) EXPECT_FALSE(Strings::ParseFloat(text)) << text;
}

TEST(Strings, SplitsAndReplaces) {
    EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    // The replacement contains the pattern itself, so inserted text must not be searched again.
    EXPECT_EQ(Strings::Replace("[n] of [n]", "[n]", "[n][n]"), "[n][n] of [n][n]");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8::Encode(U"aé歌🎵"), "aé歌🎵");
    // The limit counts characters, not bytes: these three take 1 + 2 + 3 = 6 bytes.
    EXPECT_EQ(Utf8::Prefix("aé歌🎵", 3), "aé歌");
    // Each malformed sequence, whether one byte or four, has to give a single U+FFFD, both before
    // a valid character and at the end of the text.
    for (const char* bytes : {"\x80", "\xC0\xAF", "\xE6\xAD", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Utf8::Decode(std::string(bytes) + "!" + bytes), U"\uFFFD!\uFFFD");
    }
}

TEST(Collation, OrdersByLetterBeforeAccentAndCase) {
    // Plain byte order would put both capitals first and "Éclair" after "zebra". Here accent and
    // case decide only between words with the same letters, lower case first.
    std::vector<std::string> names{"zebra", "Éclair", "Apple", "eclair", "apple", "Fig"};
    std::ranges::sort(names, [](const auto& a, const auto& b) { return std::is_lt(Collation::Compare(a, b)); });
    EXPECT_THAT(names, ElementsAre("apple", "Apple", "eclair", "Éclair", "Fig", "zebra"));
    EXPECT_EQ(Collation::Lower("ÉЖ"), "éж");
}

TEST(Md5, MatchesTheStandardsExamples) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace twofold
