/*
 * Checks the text of shortcut hints, whose joining word, colon and spacing change with the
 * interface language.
 */
#include <gtest/gtest.h>

#include "editor/view/ShortcutText.h"
#include "foundation/strings/JXString.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

using enum SystemLanguage;
using ShortcutTextTest = test::EngineTest;

// The words between two keys and the colon after them are the language's own.
TEST_F(ShortcutTextTest, JoinsKeysInTheLanguageOfTheInterface) {
    const scrShortcutText line{"polygon", Key::F5, Key::F7};
    const std::pair<SystemLanguage, std::string_view> keys[] = {{English, "f5 or f7:</color> Add"},
                                                                {Polish, "f5 lub f7:</color> "},
                                                                {Japanese, "f5 または f7：</color>5"},
                                                                {Korean, "f5 또는 f7：</color>타"}};
    // One object serves all four languages, so Text has to use the current language at each call.
    for (const auto& [language, text] : keys) {
        JXString::ChangeLanguage(language);
        EXPECT_NE(line.Text().find(text), std::string::npos) << line.Text();
    }
    JXString::ChangeLanguage(English);
    // Key::None leaves out the second key and the joining word, and the last argument adds ctrl.
    EXPECT_EQ(scrShortcutText({"undo", Key::Z, Key::None, true}).Text(), "<color=#FFC857>ctrl-z:</color> Undo");
}

}  // namespace
}  // namespace twofold
