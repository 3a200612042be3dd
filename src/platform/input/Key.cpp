/*
 * Ties each Key to its name through one table indexed by the key's number: KeyName reads an entry,
 * KeyNamed searches for one. The size check below catches a missing or extra name but not two
 * swapped ones, so a new Key needs its name at the same place in the table.
 */
#include "platform/input/Key.h"

#include <iterator>

#include "platform/system/Strings.h"

namespace twofold {
namespace {

// In the order of Key. The keyboard's names are SDL's, which is how the window's key codes find their Key.
// clang-format off
constexpr std::string_view NAMES[] = {
    "",

    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15",
    "Space", "Return", "Escape", "Backspace", "Tab", "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down",
    "-", "=", "[", "]", "\\", ";", "'", "`", ",", ".", "/",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
    "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9",
    "Keypad .", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter", "Keypad =",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt", "Left GUI", "Right GUI",
    "CapsLock", "Numlock", "ScrollLock", "PrintScreen", "SysReq", "Pause", "Application",
    "Other",

    "Mouse Left", "Mouse Right", "Mouse Middle", "Mouse 3", "Mouse 4", "Mouse 5", "Mouse 6",

    "Pad 0", "Pad 1", "Pad 2", "Pad 3", "Pad 4", "Pad 5", "Pad 6", "Pad 7", "Pad 8", "Pad 9",
    "Pad 10", "Pad 11", "Pad 12", "Pad 13", "Pad 14", "Pad 15", "Pad 16", "Pad 17", "Pad 18", "Pad 19",
};
// clang-format on
static_assert(std::size(NAMES) == KEY_COUNT);

}  // namespace

std::string_view KeyName(Key key) {
    // There is no range check: the key must be below KEY_COUNT. The view points at a literal and
    // stays valid.
    return NAMES[static_cast<int>(key)];
}

std::optional<Key> KeyNamed(std::string_view name) {
    // Starts past None, which is therefore never a result. The whole name must match: "left ctrl"
    // finds LeftCtrl, and "4" finds Digit4, not Keypad4.
    for (int i = 1; i < KEY_COUNT; ++i) {
        if (Strings::EqualIgnoringCase(NAMES[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace twofold
