// The state of keys, mouse, touches and pads. It changes only between frames, so every reader in a frame sees the same.
#pragma once

#include <span>
#include <string>

#include "platform/input/Events.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"

namespace twofold {

enum class TouchPhase { Began, Moved, Resting, Ended };

// A touch always spends a frame in Began and a later one in Ended, however short it was.
struct Touch {
    int id = 0;  // the lowest number that no other touch has; fixed while it lasts
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
};

// One step of typing: an editing key or some text.
struct Keystroke {
    Key key = Key::None;  // None for text
    std::string text;     // UTF-8
    bool ctrl = false;
    bool shift = false;
};

namespace Input {

// A key pressed and released inside one frame went down, is held and went up in that frame.
bool Held(Key key);
bool WentDown(Key key);
bool WentUp(Key key);

bool CtrlHeld();
bool ShiftHeld();
bool AltHeld();

// These count mouse and pad buttons too.
bool AnyHeld();
bool AnyWentDown();
// This frame's presses in order; a key pressed twice is there twice.
std::span<const Key> presses();
int PressCount(KeyKind kind);

// The text typed in this frame, as UTF-8, without control characters.
const std::string& typedText();
// For text fields: this frame's key presses, their repeats and the typed text, in the order they came.
std::span<const Keystroke> keystrokes();
// What the input method is composing and has not yet typed.
const std::string& composition();

// In screen pixels from the bottom left. The first finger on a touch screen also works the mouse and its left button.
Vec2 mousePosition();
// Notches turned in this frame; y is positive away from the player.
Vec2 wheel();

// Oldest first.
std::span<const Touch> touches();
// Makes the left mouse button a finger as well. It stays a mouse button, so count either touches or mouse presses.
void SetMouseIsTouch(bool enabled);

// From -1 to 1; right and up are positive.
float Axis(PadAxis axis);

// For the engine: forgets the last frame's changes and applies the events that came since.
void BeginFrame(std::span<const DeviceEvent> events);
void Reset();

}  // namespace Input
}  // namespace twofold
