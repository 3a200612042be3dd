/*
 * Checks how RichText splits marked-up source into plain characters and formats, and how the UTF-8
 * helpers step over characters. Tags that are understood vanish and change the format of what
 * follows, while everything else stays as visible text.
 */
#include <gtest/gtest.h>

#include "platform/system/Utf8.h"
#include "platform/text/RichText.h"

namespace twofold {
namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Each character holds an index into the list of formats. Both lookups use at(), so a wrong index
// throws and fails the test.
TextFormat FormatAt(const RichText& text, std::size_t character) {
    return text.formats.at(text.characters.at(character).format);
}

TEST(RichText, RemovesKnownTagsAndLeavesTheRestAsText) {
    // Tag names ignore case and need no closing tag. An unknown tag, a closing tag with nothing
    // open and a tag with an invalid value remain as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b> <I>b</I>", "a b"},
        {"<color=#ffffffaa><size=30>a</size></color>", "a"},
        {"<link=\"x\">a</link><a href=\"x?y=z\">b</a>", "ab"},
        {"<b>never closed", "never closed"},
        {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
        {"<<b>a", "<a"},
        {"<wave>a</wave></b><>", "<wave>a</wave></b><>"},
        {"<color=plaid>a</color>", "<color=plaid>a</color>"},
        {"<color=#12345><color=#12g>", "<color=#12345><color=#12g>"},
        {"<size=-4><size=nan><size=><size=1x>", "<size=-4><size=nan><size=><size=1x>"},
        {"a\xFF\xE4\xB8", "a\uFFFD\uFFFD"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(RichText::RemoveTags(source), plain);
    EXPECT_EQ(RichText::Parse("<b>a", false).PlainText(), "<b>a");
}

TEST(RichText, ClosingATagRestoresWhatHeldBefore) {
    // The first </color> closes the green colour although <i> was opened after it. So b is bold,
    // italic and green with alpha 8/15, c is italic and red again, and d has the default format.
    const RichText text = RichText::Parse("<color=red>a<b><color=#0f08><i>b</color></b>c</i></color>d");
    EXPECT_EQ(FormatAt(text, 0), (TextFormat{.color = Colors::Red}));
    EXPECT_EQ(FormatAt(text, 1), (TextFormat{FontStyle::BoldItalic, Color{0, 1, 0, 8 / 15.0f}}));
    EXPECT_EQ(FormatAt(text, 2), (TextFormat{FontStyle::Italic, Colors::Red}));
    EXPECT_EQ(FormatAt(text, 3), TextFormat{});
}

TEST(RichText, BoundsHostileInput) {
    // The first size fits an int, while 400 nines exceed even a double. Both must end at the
    // maximum.
    for (const std::string& size : {std::string("2000000000"), Repeated("9", 400)}) {
        EXPECT_EQ(FormatAt(RichText::Parse("<size=" + size + ">a"), 0).size, MAX_FONT_SIZE);
    }

    // That b is regular shows that all 100,000 closing tags were matched, so the nesting was not
    // cut short.
    const RichText nested = RichText::Parse(Repeated("<b>", 100'000) + "a" + Repeated("</b>", 100'000) + "b");
    EXPECT_EQ(nested.PlainText(), "ab");
    EXPECT_EQ(FormatAt(nested, 0).style, FontStyle::Bold);
    EXPECT_EQ(FormatAt(nested, 1).style, FontStyle::Regular);

    // Searching for a closing bracket from every one of these would take quadratic time.
    EXPECT_EQ(RichText::Parse(std::string(1'000'000, '<')).characters.size(), MAX_TEXT_LENGTH);
}

TEST(Utf8Characters, ACaretStepsOverALetterWithItsAccent) {
    // The letter e and its accent take 1 + 2 bytes, the syllable 3 and the broken byte 1, so the
    // stops are 0, 3, 6 and 7. Offsets past the end count as 7.
    const std::string text = "e\u0301한\xFF";
    EXPECT_EQ(Utf8::NextCharacter(text, 0), 3u);
    EXPECT_EQ(Utf8::NextCharacter(text, 3), 6u);
    EXPECT_EQ(Utf8::NextCharacter(text, 6), 7u);
    EXPECT_EQ(Utf8::NextCharacter(text, 99), 7u);
    EXPECT_EQ(Utf8::PreviousCharacter(text, 99), 6u);
    EXPECT_EQ(Utf8::PreviousCharacter(text, 3), 0u);
    EXPECT_EQ(Utf8::ToLower("ŁÓDŹ Ёж"), "łódź ёж");
}

}  // namespace
}  // namespace twofold
