/*
 * Keeps one global input state, which BeginFrame moves on and the query functions read. BeginFrame
 * drops the last frame's changes, then hands each event in order to the Apply overload for its
 * type. Keys that stay down, axes, the composition and the mouse position outlast the frame;
 * presses, releases, keystrokes, text and wheel turns do not. Mouse and touch feed each other: a
 * finger can work the left button, and the button can act as a finger. There is no lock, so calls
 * must not overlap between threads.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <optional>
#include <vector>

#include "platform/input/TouchTracker.h"

namespace twofold::Input {
namespace {

// The mouse shares the touch tracker with real fingers, so it needs a number of its own among
// theirs.
constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::min();

class KeySet {
public:
    bool Has(Key key) const { return bits_[static_cast<int>(key)]; }
    void Set(Key key, bool member = true) { bits_[static_cast<int>(key)] = member; }
    void Add(const KeySet& other) { bits_ |= other.bits_; }
    bool any() const { return bits_.any(); }

private:
    std::bitset<KEY_COUNT> bits_;
};

// What is forgotten when the next frame begins.
struct Changes {
    KeySet wentDown;
    KeySet wentUp;
    // Down at the moment of some press. Without it a quick Ctrl+S would lose its Ctrl in a slow frame.
    KeySet heldAtPress;
    std::vector<Key> presses;
    std::vector<Keystroke> keystrokes;
    std::string typedText;
    Vec2 wheel{0};
};

struct State {
    KeySet down;
    Changes changes;
    std::string composition;
    Vec2 mousePosition{0};
    // Indexed by PadAxis; a further axis there needs a larger array here.
    std::array<float, 2> axes{};
    TouchTracker touches;
    std::optional<std::int64_t> fingerOnMouse;
    bool mouseIsTouch = false;
} state;

// Modifiers are read as they stand at this event, not for the whole frame: if S is pressed and
// then Ctrl, the S keystroke has no ctrl, though CtrlHeld() is true in that frame.
void AddKeystroke(Key key, std::string text) {
    const KeySet& down = state.down;
    state.changes.keystrokes.push_back({.key = key,
                                        .text = std::move(text),
                                        .ctrl = down.Has(Key::LeftCtrl) || down.Has(Key::RightCtrl),
                                        .shift = down.Has(Key::LeftShift) || down.Has(Key::RightShift)});
}

// False when the key already was that way.
bool SetKey(Key key, bool down) {
    if (key == Key::None || state.down.Has(key) == down) return false;
    state.down.Set(key, down);
    if (down) {
        state.changes.wentDown.Set(key);
        // Comes after down.Set, so the set includes the key itself; that is what keeps a key
        // pressed and released in one frame Held.
        state.changes.heldAtPress.Add(state.down);
        state.changes.presses.push_back(key);
    } else {
        state.changes.wentUp.Set(key);
    }
    return true;
}

void MouseAsFinger(FingerEvent::Action action) {
    // Only a new touch depends on the setting, so one that began before it was turned off can
    // still move and lift.
    if (action == FingerEvent::Action::Down && !state.mouseIsTouch) return;
    state.touches.Apply({MOUSE_FINGER, action, state.mousePosition});
}

void Apply(const KeyEvent& event) {
    // A repeat never changes the key's state; it only adds a keystroke below.
    const bool changed = !event.repeat && SetKey(event.key, event.down);
    if (changed && event.key == Key::MouseLeft) {
        MouseAsFinger(event.down ? FingerEvent::Action::Down : FingerEvent::Action::Up);
    }
    if (event.down && (changed || event.repeat) && KindOf(event.key) == KeyKind::Keyboard) AddKeystroke(event.key, {});
}

void Apply(const PointerEvent& event) {
    state.mousePosition = event.position;
    MouseAsFinger(FingerEvent::Action::Move);
}

void Apply(const FingerEvent& event) {
    state.touches.Apply(event);
    // A second finger finds the button already down and leaves the mouse alone, as does any finger
    // while the real button is held.
    if (event.action == FingerEvent::Action::Down && !state.down.Has(Key::MouseLeft)) {
        state.fingerOnMouse = event.finger;
    }
    if (state.fingerOnMouse != event.finger) return;

    const bool lifted = event.action == FingerEvent::Action::Up;
    state.mousePosition = event.position;
    // Calls SetKey directly, since going through the KeyEvent overload could add this finger to
    // the touches again as the mouse's.
    SetKey(Key::MouseLeft, !lifted);
    if (lifted) state.fingerOnMouse.reset();
}

void Apply(const WheelEvent& event) {
    state.changes.wheel += event.notches;
}

void Apply(const AxisEvent& event) {
    state.axes[static_cast<int>(event.axis)] = event.value;
}

void Apply(const TextEvent& event) {
    std::string text = event.text;
    // The byte is taken as unsigned so that UTF-8 bytes from 0x80 up are kept; as negative chars
    // they would count as below a space.
    std::erase_if(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    state.composition.clear();
    if (text.empty()) return;
    // Must come before the keystroke, which moves the text away.
    state.changes.typedText += text;
    AddKeystroke(Key::None, std::move(text));
}

void Apply(const CompositionEvent& event) {
    state.composition = event.text;
}

// The releases will go to another window, so nothing may stay down.
void Apply(const FocusEvent& event) {
    if (event.focused) return;
    // Goes through the normal release path, so held keys are reported by WentUp and a mouse touch
    // is lifted; keys already up are not affected.
    for (int i = 0; i < KEY_COUNT; ++i) Apply(KeyEvent{static_cast<Key>(i), false});
    state.axes = {};
    state.composition.clear();
}

// Nothing to keep from these, but std::visit needs an overload for each type in DeviceEvent.
void Apply(const BackgroundEvent&) {}
void Apply(const QuitEvent&) {}

}  // namespace

bool Held(Key key) {
    return state.down.Has(key) || state.changes.heldAtPress.Has(key);
}

bool WentDown(Key key) {
    return state.changes.wentDown.Has(key);
}

bool WentUp(Key key) {
    return state.changes.wentUp.Has(key);
}

bool CtrlHeld() {
    return Held(Key::LeftCtrl) || Held(Key::RightCtrl);
}

bool ShiftHeld() {
    return Held(Key::LeftShift) || Held(Key::RightShift);
}

bool AltHeld() {
    return Held(Key::LeftAlt) || Held(Key::RightAlt);
}

bool AnyHeld() {
    return state.down.any() || AnyWentDown();
}

bool AnyWentDown() {
    return !state.changes.presses.empty();
}

std::span<const Key> presses() {
    return state.changes.presses;
}

int PressCount(KeyKind kind) {
    return static_cast<int>(std::ranges::count(state.changes.presses, kind, KindOf));
}

const std::string& typedText() {
    return state.changes.typedText;
}

std::span<const Keystroke> keystrokes() {
    return state.changes.keystrokes;
}

const std::string& composition() {
    return state.composition;
}

Vec2 mousePosition() {
    return state.mousePosition;
}

Vec2 wheel() {
    return state.changes.wheel;
}

std::span<const Touch> touches() {
    return state.touches.touches();
}

void SetMouseIsTouch(bool enabled) {
    state.mouseIsTouch = enabled;
}

float Axis(PadAxis axis) {
    return state.axes[static_cast<int>(axis)];
}

void BeginFrame(std::span<const DeviceEvent> events) {
    // Spans from presses() and keystrokes() end here, so callers must not keep them across frames.
    state.changes = {};
    state.touches.BeginFrame();
    for (const DeviceEvent& event : events) std::visit([](const auto& e) { Apply(e); }, event);
}

// Also turns the mouse-as-touch setting off, and forgets held keys without reporting them as
// released.
void Reset() {
    state = {};
}

}  // namespace twofold::Input
