/*
 * Lays out a TextBlock at size 20 and checks the resulting lines, glyphs, bounds, carets and
 * links. The tests set options on the fixture's block and then call Set, which stores the text and
 * lays it out in a box. Offsets in a layout count bytes of the source text, tags included, so they
 * can be used directly on block.text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/math/Random.h"
#include "platform/text/FontFace.h"
#include "platform/text/RichText.h"
#include "platform/text/TextBlock.h"

namespace twofold {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() {
        block.fontSize = 20;
        block.alignment = TextAlign::TopLeft;
    }

    // The box hangs down from the origin with y pointing up, so a size of 200 by 100 covers x from
    // 0 to 200 and y from -100 to 0. With the default size of zero, text is expected to fit, so
    // zero sets no limit. The tests read the returned layout before they call Set again.
    const TextLayout& Set(std::string text, Vec2 size = {}) {
        block.text = std::move(text);
        return block.LayoutIn({{0, -size.y}, {size.x, 0}});
    }

    // Cuts each line out of block.text, because the argument has been moved there. Blanks at a
    // break stay with the line they end.
    std::vector<std::string> Lines(std::string text, float width) {
        std::vector<std::string> lines;
        for (const auto& line : Set(std::move(text), {width, 0}).lines) {
            lines.push_back(block.text.substr(line.begin, line.end - line.begin));
        }
        return lines;
    }

    TextBlock block;
};

TEST_F(TextLayoutTest, EveryFontCoversEveryScriptInEveryStyle) {
    for (const char* family : {FontFamilies::SANS, FontFamilies::CJK, FontFamilies::ROUNDED}) {
        block.font = Font::Get({.family = family});
        for (const char* tags : {"", "<b>", "<i>", "<b><i>"}) {
            EXPECT_TRUE(Set(tags + std::string("Zażółć șț Ёж 简体 繁體 かなカナ 한글\t\r\n")).fits()) << family << tags;
        }
    }
    // A private use character for which no glyph is expected.
    EXPECT_TRUE(Set("a\U0010FFFD").lacksGlyph);
}

TEST_F(TextLayoutTest, StyleAndLanguageChooseTheFace) {
    const auto& glyphs = Set("a<b>a</b><i>a</i>").glyphs;
    EXPECT_NE(glyphs[0].face, glyphs[1].face);
    EXPECT_NE(glyphs[0].face, glyphs[2].face);

    // Chinese and Japanese share this code point but draw it differently, so the glyph has to
    // depend on the language of the font.
    const auto hanForm = [&](const char* language) {
        block.font = Font::Get({.language = language});
        return Set("直").glyphs.at(0).id;
    };
    EXPECT_NE(hanForm("ja"), hanForm("zh-cn"));
}

TEST_F(TextLayoutTest, CorrectionsOfAFontCancelTheFactorsTheyAreMadeFor) {
    const Vec2 plain = Set("one\ntwo").bounds.size();
    // The factors cancel out: 25 / 1.25 = 20 is the fixture's size, and 0.75 / 0.75 = 1 is the
    // plain spacing.
    block.font = Font::Get({.sizeCorrection = 1 / 1.25f, .lineHeightCorrection = 1 / 0.75f});
    block.fontSize = 25;
    block.lineSpacing = 0.75f;
    EXPECT_LT(glm::distance(Set("one\ntwo").bounds.size(), plain), 0.001f);
}

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfEachScript) {
    EXPECT_THAT(Lines("one two three", 85), ElementsAre("one two ", "three"));
    // An empty line counts, also the one after a final line break.
    EXPECT_THAT(Lines("a\n\nb\n", 85), ElementsAre("a", "", "b", ""));
    // Four characters of width 20 would fit into 85, but the full stop may not begin a line and so
    // takes the fourth down with it. In the next case the long vowel mark does the same.
    EXPECT_THAT(Lines("一二三四。五", 85), ElementsAre("一二三", "四。五"));
    EXPECT_THAT(Lines("あいうコーヒー", 85), ElementsAre("あいう", "コーヒー"));
    // Korean breaks at the space, although another syllable would still fit on the first line.
    EXPECT_THAT(Lines("하나 둘셋넷", 85), ElementsAre("하나 ", "둘셋넷"));
    // A single word wider than the box is broken inside, as there is no better place.
    EXPECT_THAT(Lines("mmmmmm", 60), ElementsAre("mmm", "mmm"));
    block.wrap = false;
    EXPECT_TRUE(Set("one two three", {85, 0}).overflows);
}

TEST_F(TextLayoutTest, AlignsInTheBoxWithoutCountingTrailingBlanks) {
    // Measured without blanks, so the text below must end at x = 200 as if its two trailing blanks
    // were absent.
    const float width = Set("word").bounds.width();
    block.alignment = TextAlign::BottomRight;
    const Rect corner = Set("word  ", {200, 100}).bounds;
    EXPECT_NEAR(corner.min.x, 200 - width, 0.001f);
    EXPECT_NEAR(corner.min.y, -100, 0.001f);
    block.alignment = TextAlign::Centre;
    EXPECT_LT(glm::distance(Set("word\nlonger words", {200, 100}).bounds.centre(), Vec2(100, -50)), 0.001f);
}

TEST_F(TextLayoutTest, ABoxOfThePreferredSizeHoldsTheText) {
    block.text = "Some <size=31>words</size> to measure";
    const float width = block.PreferredWidth();
    const float height = block.PreferredHeight(width);
    // Set takes its text by value, so passing block.text copies it before the block is assigned.
    EXPECT_TRUE(Set(block.text, {width, height}).fits());
    // One unit less in width must force another line, which makes the preferred width tight and
    // the height below larger.
    EXPECT_FALSE(Set(block.text, {width - 1, height}).fits());
    EXPECT_GT(block.PreferredHeight(width - 1), height);
}

TEST_F(TextLayoutTest, CutsWhatOverflows) {
    // By default, lines beyond the box are kept. Truncate leaves the two that fit into a height of
    // 50, and still one when not even the first fits.
    EXPECT_EQ(Set("a\nb\nc", {100, 50}).lines.size(), 3u);
    block.overflow = TextOverflow::Truncate;
    EXPECT_EQ(Set("a\nb\nc", {100, 50}).lines.size(), 2u);
    EXPECT_EQ(Set("a\nb\nc", {100, 1}).lines.size(), 1u);

    block.overflow = TextOverflow::Ellipsis;
    for (const bool wrap : {true, false}) {
        block.wrap = wrap;
        const TextLayout& layout = Set("a title that is far too long", {100, 30});
        EXPECT_LE(layout.bounds.width(), 100);
        // The ellipsis is compared within the face of the last glyph, since glyph ids mean nothing
        // across faces.
        EXPECT_EQ(layout.glyphs.back().id, layout.glyphs.back().face->GlyphOf(U'…'));
        EXPECT_FALSE(layout.fits());
    }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    block.bestFit = true;
    EXPECT_EQ(Set("a", {100, 100}).fontSize, block.bestFitMaxSize);
    EXPECT_EQ(Set("a", {100, 2}).fontSize, block.bestFitMinSize);

    // The size found must be the largest possible: the word fits into 120 at this size, but not at
    // the next. Best fit is switched off so that the preferred width is measured at exactly
    // fontSize.
    const int size = Set("Calibration", {120, 200}).fontSize;
    block.bestFit = false;
    block.fontSize = size;
    EXPECT_LE(block.PreferredWidth(), 120);
    ++block.fontSize;
    EXPECT_GT(block.PreferredWidth(), 120);

    // A word that even the smallest size must break does not fit, although its lines stay inside the box.
    block.bestFit = true;
    const TextLayout& broken = Set("Калибровочный", {40, 200});
    EXPECT_GT(broken.lines.size(), 1u);
    EXPECT_LE(broken.bounds.width(), 40);
    EXPECT_FALSE(broken.fits());
    EXPECT_TRUE(Set("Калибровочный", {200, 200}).fits());
}

TEST_F(TextLayoutTest, ClickingOnACaretPositionFindsItAgain) {
    const TextLayout& layout = Set("fit e\u0301 한글 words\n\nend", {90, 0});
    // The width of 90 wraps the text, and the text has an accent, an empty line and two scripts,
    // so a caret must be found again at line starts as well.
    for (const auto& character : layout.characters) {
        EXPECT_EQ(layout.CaretAt(layout.CaretRect(character.offset).centre()), character.offset);
    }
    // Points outside the text go to the nearest end: above on the left to the start, below on the
    // right to the end.
    EXPECT_EQ(layout.CaretAt({-50, 50}), 0u);
    EXPECT_EQ(layout.CaretAt({500, -500}), block.text.size());
    // Far to the right of the first line, the caret must stay on that line and not slip to the
    // start of the next.
    EXPECT_EQ(layout.LineOf(layout.CaretAt({500, -5})), 0u);

    // The selection is given backwards, as when dragging from the end to the start, and must still
    // come out in reading order.
    const std::vector<Rect> selection = layout.SelectionRects(block.text.size(), 1);
    EXPECT_EQ(selection.front().min, layout.CaretRect(1).min);
    EXPECT_EQ(selection.back().max, layout.CaretRect(block.text.size()).max);
    EXPECT_GT(Set("").CaretRect(0).height(), 20);
}

TEST_F(TextLayoutTest, FindsLinksUnderAPoint) {
    const TextLayout& layout = Set("see <link=first>one\n<b>two</b></link> or <a href=\"second\">three</a>");
    // The caret stands at the left edge of the word, so a nudge of 2 puts the point inside its
    // first letter. A nudge of -30 in y lands below the last line.
    const auto linkAt = [&](const char* word, Vec2 nudge = {2, 0}) {
        return layout.LinkAt(layout.CaretRect(block.text.find(word)).centre() + nudge).value_or("none");
    };
    EXPECT_EQ(linkAt("see"), "none");
    EXPECT_EQ(linkAt("one"), "first");
    EXPECT_EQ(linkAt("two"), "first");
    EXPECT_EQ(linkAt("three"), "second");
    EXPECT_EQ(linkAt("three", {2, -30}), "none");
}

TEST_F(TextLayoutTest, SurvivesJumblesOfTagsAndBrokenBytes) {
    const char* pieces[] = {"<b>", "</b>", "<size=2000000000>", "<size=1%>", "</size>", "<link=a>", "<",  "\n",
                            " ",   "\xFF", "\xE4\xB8",          "\u0301",    "\u200D",  "字",       "שׁל", "word"};
    // The fixed seed makes every run lay out the same texts, so a failure can be repeated.
    Random random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // The index relies on the upper bound of Integer being exclusive.
        for (int i = random.Integer(0, 30); i > 0; --i) text += pieces[random.Integer(0, std::size(pieces))];
        // Since 3 and 2 share no factor, every six rounds cover each overflow mode with best fit
        // on and off.
        block.overflow = static_cast<TextOverflow>(round % 3);
        block.bestFit = round % 2 == 0;
        const TextLayout& layout = Set(text, {random.Between(0, 90), random.Between(0, 90)});
        // The sum is infinite or NaN as soon as either part is, so one check covers both.
        ASSERT_TRUE(std::isfinite(layout.bounds.width() + layout.bounds.height())) << text;
        ASSERT_TRUE(std::ranges::is_sorted(layout.characters, {}, &TextLayout::Character::offset)) << text;
        ASSERT_LE(layout.CaretAt({random.Between(0, 90), random.Between(-90, 0)}), text.size()) << text;
    }
    EXPECT_FALSE(Set(std::string(MAX_TEXT_LENGTH + 1, 'a')).fits());

    std::string pile = "a";
    // 19,800 accents, broken up by a carriage return every hundred characters, must not each
    // become a glyph.
    for (int i = 0; i < 20'000; ++i) pile += i % 100 == 0 ? "\r" : "\u0301";
    EXPECT_LT(Set(pile).glyphs.size(), 20u);
}

}  // namespace
}  // namespace twofold
