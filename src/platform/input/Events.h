// What a device reports. Positions are in screen pixels from the bottom left.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/input/Key.h"
#include "platform/math/Math.h"

namespace twofold {

enum class PadAxis { DPadX, DPadY };

struct KeyEvent {
    Key key = Key::None;
    bool down = false;
    bool repeat = false;
};

struct PointerEvent {
    Vec2 position{0};
};

struct WheelEvent {
    Vec2 notches{0};
};

struct FingerEvent {
    enum class Action { Down, Move, Up };

    std::int64_t finger = 0;
    Action action = Action::Down;
    Vec2 position{0};
};

struct AxisEvent {
    PadAxis axis = PadAxis::DPadX;
    float value = 0;
};

struct TextEvent {
    std::string text;
};

// What an input method is still composing; empty when it has finished or given up.
struct CompositionEvent {
    std::string text;
};

struct FocusEvent {
    bool focused = true;
};

// The window was minimised, or came back.
struct BackgroundEvent {
    bool inBackground = false;
};

struct QuitEvent {};

using DeviceEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, FingerEvent, AxisEvent, TextEvent,
                                 CompositionEvent, FocusEvent, BackgroundEvent, QuitEvent>;

}  // namespace twofold
