// Everything that can be pressed: keyboard keys, mouse buttons and game-pad buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace twofold {

// Letters and punctuation follow the player's layout; keys that a US keyboard lacks go by their position on one.
// clang-format off
enum class Key : std::uint8_t {
    None,

    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    Space, Return, Escape, Backspace, Tab, Insert, Delete, Home, End, PageUp, PageDown, Left, Right, Up, Down,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    CapsLock, NumLock, ScrollLock, Print, SysReq, Pause, Menu,
    OtherKey,  // a typing key without a name of its own, such as the extra one beside a short left Shift

    MouseLeft, MouseRight, MouseMiddle, Mouse3, Mouse4, Mouse5, Mouse6,

    // On a pad of a known layout 0 to 3 are the bottom, right, left and top face buttons. The direction pad is not
    // here: it moves the axes.
    Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9,
    Pad10, Pad11, Pad12, Pad13, Pad14, Pad15, Pad16, Pad17, Pad18, Pad19,
};
// clang-format on

inline constexpr int KEY_COUNT = static_cast<int>(Key::Pad19) + 1;

enum class KeyKind { Keyboard, Mouse, Pad };

constexpr KeyKind KindOf(Key key) {
    if (key >= Key::Pad0) return KeyKind::Pad;
    return key >= Key::MouseLeft ? KeyKind::Mouse : KeyKind::Keyboard;
}

// The key `steps` further along a row such as Digit0, F1, A or Pad0.
constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// As printed on the key: "A", "7", "[", "Left Ctrl", "Space". Empty for None.
std::string_view KeyName(Key key);

// The reverse of KeyName, in any case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace twofold
