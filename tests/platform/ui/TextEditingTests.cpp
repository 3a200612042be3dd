/*
 * Tests text editing without a screen or a font: input is filtered by rules as it is inserted, and
 * the caret and selection move by characters and words.
 */
#include <gtest/gtest.h>

#include "platform/ui/controls/TextEditing.h"

namespace twofold::ui {
namespace {

TEST(TextEditing, KeepsWhatTheRulesAllow) {
    const struct {
        TextRules rules;
        const char* typed = "";
        const char* kept = "";
    } cases[] = {{{}, "a\r\nb\tc\x01", "a b c"},
                 {{.multiline = true}, "a\r\nb", "a\nb"},
                 {{.characterLimit = 3}, "星の軌道", "星の軌"},
                 {{.kind = ContentKind::Integer}, "-1-2.5x", "-125"},
                 {{.kind = ContentKind::Decimal}, "-1,5.2", "-1.52"},
                 {{.kind = ContentKind::Hexadecimal}, "#Ff00gé7", "Ff007"},
                 {{}, "a\xFF", "a\uFFFD"}};
    // A line break of two bytes becomes one space, or one newline if several lines are allowed.
    // The limit counts characters, not bytes, and a decimal comma turns into a point.
    for (const auto& [rules, typed, kept] : cases) {
        TextEditing editing;
        editing.Insert(typed, rules);
        EXPECT_EQ(editing.text(), kept);
    }
}

TEST(TextEditing, RefusedInputLeavesTheTextAlone) {
    TextEditing editing;
    editing.SetText("-5");
    editing.SelectAll();
    editing.Insert("x", {.kind = ContentKind::Integer});
    // Nothing of "x" is allowed, so the selection must not be replaced by nothing.
    EXPECT_EQ(editing.selectedText(), "-5");
    editing.MoveCaret(0, false);
    // Neither a digit nor a second minus may go before the sign.
    editing.Insert("3-", {.kind = ContentKind::Integer});
    EXPECT_EQ(editing.text(), "-5");
}

TEST(TextEditing, MovesByWholeCharactersAndWords) {
    TextEditing editing;
    editing.SetText("один  two, e\u0301");
    // The letter and its combining accent go together.
    editing.Erase(editing.Before(false));
    EXPECT_EQ(editing.text(), "один  two, ");
    editing.Erase(editing.Before(true));
    EXPECT_EQ(editing.text(), "один  two");

    editing.MoveCaret(0, false);
    editing.MoveCaret(editing.After(true), true);
    EXPECT_EQ(editing.selectedText(), "один");
    // At the very end of the text, the word before the caret is taken.
    editing.SelectWordAt(editing.text().size());
    EXPECT_EQ(editing.selectedText(), "two");
}

}  // namespace
}  // namespace twofold::ui
