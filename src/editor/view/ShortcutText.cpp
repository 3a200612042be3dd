/*
 * Builds rich-text lines that pair a key combination with words from the string table. The colour
 * tag opened before the keys is closed again within the same string, so the text after it keeps
 * its surrounding colour.
 */
#include "editor/view/ShortcutText.h"

#include <fmt/format.h>

#include "foundation/input/KeyCombo.h"
#include "foundation/strings/JXString.h"

namespace twofold {
namespace {

using JXEditorUtils::KeyComboToString;

// The theme's dim text and its accent.
constexpr std::string_view shortcutCol = "<color=#9AA3C7>";
constexpr std::string_view KEY_COLOR = "<color=#FFC857>";

}  // namespace

std::string scrShortcutText::Text() const {
    std::string description = JXString::Get(fmt::format("editor.shortcuts.{}", key));
    if (keyCode == Key::None) return description;
    std::string keys = KeyComboToString(usingCtrl, usingShift, keyCode);
    // The alternative key is shown bare: usingCtrl and usingShift belong to keyCode alone.
    if (otherKeyCode != Key::None) {
        keys = JXString::Get("editor.shortcuts.either",
                             {{"[first]", keys}, {"[second]", KeyComboToString(false, false, otherKeyCode)}});
    }
    // A full-width colon holds its own space.
    const std::string colon = JXString::GetColon();
    // Only the plain ASCII colon needs a space after it.
    return fmt::format("{}{}{}</color>{}{}", KEY_COLOR, keys, colon, colon == ":" ? " " : "", description);
}

std::string WithShortcutHint(std::string_view caption, bool control, bool shift, Key key) {
    return fmt::format("{}{} ({})</color>", caption, shortcutCol, KeyComboToString(control, shift, key));
}

}  // namespace twofold
