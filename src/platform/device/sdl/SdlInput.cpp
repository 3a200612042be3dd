/*
 * Appends the game's events for one SDL event to the caller's list, which may gain none, one or
 * two. Mouse and finger positions pass through the viewport, so both arrive in the coordinates of
 * the game's picture. Keys are looked up by name, first as the layout has them and then by their
 * place on the keyboard.
 */
#include "platform/device/sdl/SdlInput.h"

#include <cctype>

namespace twofold {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3. The others are counted on from MouseLeft, so
// button 4 is three keys after it; a count that ends outside the mouse keys gives None.
Key MouseKey(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return Key::MouseRight;
    if (button == SDL_BUTTON_MIDDLE) return Key::MouseMiddle;
    const Key key = KeyAfter(Key::MouseLeft, std::min<int>(button, 8) - SDL_BUTTON_LEFT);
    return KindOf(key) == KeyKind::Mouse ? key : Key::None;
}

void AddKey(const SDL_KeyboardEvent& event, std::vector<DeviceEvent>& events) {
    const bool down = event.state == SDL_PRESSED;
    const Key key = KeyOf(event.keysym);
    if (key != Key::None) events.push_back(KeyEvent{key, down, event.repeat != 0});

    // Text input is off outside text fields, or an input method would swallow the taps. Plain letters still type.
    const SDL_Keycode code = event.keysym.sym;
    // With text input active SDL sends the text itself, so typing here as well would double each
    // letter. Shift only raises letters: Shift with a types A, while Shift with 1 still types 1.
    const bool command = event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI);
    if (!down || command || SDL_IsTextInputActive() || code < ' ' || code > '~') return;
    events.push_back(TextEvent{{static_cast<char>(event.keysym.mod & KMOD_SHIFT ? std::toupper(code) : code)}});
}

void AddFinger(const SDL_TouchFingerEvent& event, const Viewport& viewport, std::vector<DeviceEvent>& events) {
    // A laptop's touch pad reports fingers too, but it is a mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    FingerEvent::Action action = FingerEvent::Action::Move;
    if (event.type == SDL_FINGERDOWN) action = FingerEvent::Action::Down;
    if (event.type == SDL_FINGERUP) action = FingerEvent::Action::Up;
    // SDL gives fingers as fractions of the window: 0.5, 0.25 in a window of 1280x720 is 640, 180,
    // the same units as the mouse.
    events.push_back(
        FingerEvent{event.fingerId, action, viewport.ToScreen(Vec2(event.x, event.y) * viewport.windowSize)});
}

}  // namespace

Key KeyOf(const SDL_Keysym& symbol) {
    const SDL_Scancode position = symbol.scancode;
    // Some layouts keep the digits behind Shift, yet the row is still the digit row.
    const bool inDigitRow = position >= SDL_SCANCODE_1 && position <= SDL_SCANCODE_0;
    // On a French layout the first key of the digit row is named &, but its position still makes
    // it 1.
    if (const auto key = KeyNamed(SDL_GetKeyName(symbol.sym)); key && !inDigitRow) return *key;
    if (const auto key = KeyNamed(SDL_GetScancodeName(position))) return *key;

    // These positions type characters on some keyboards, so they count as keys even without a name
    // of their own.
    const bool types = position == SDL_SCANCODE_NONUSHASH || position == SDL_SCANCODE_NONUSBACKSLASH ||
                       (position >= SDL_SCANCODE_INTERNATIONAL1 && position <= SDL_SCANCODE_LANG9);
    return types ? Key::OtherKey : Key::None;
}

void TranslateInput(const SDL_Event& event, const Viewport& viewport, std::vector<DeviceEvent>& events) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: AddKey(event.key, events); break;
        case SDL_TEXTINPUT: events.push_back(TextEvent{event.text.text}); break;
        case SDL_TEXTEDITING: events.push_back(CompositionEvent{event.edit.text}); break;
        case SDL_TEXTEDITING_EXT:
            events.push_back(CompositionEvent{event.editExt.text ? event.editExt.text : ""});
            // The receiver owns this text, so such an event must be translated only once.
            SDL_free(event.editExt.text);
            break;
        case SDL_MOUSEMOTION:
            events.push_back(PointerEvent{viewport.ToScreen({event.motion.x, event.motion.y})});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes ahead of the button, so a reader going in order knows where the
            // press happened.
            events.push_back(PointerEvent{viewport.ToScreen({event.button.x, event.button.y})});
            events.push_back(KeyEvent{MouseKey(event.button.button), event.button.state == SDL_PRESSED});
            break;
        // The precise values keep the fractions of a notch that smooth scrolling sends.
        case SDL_MOUSEWHEEL: events.push_back(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: AddFinger(event.tfinger, viewport, events); break;
        default: break;
    }
}

}  // namespace twofold
