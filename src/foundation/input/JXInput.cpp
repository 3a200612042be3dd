/*
 * Answers questions about the current frame by putting each to two keyboard schemes and joining
 * their answers with "or". The schemes' Main and Arrow call back into CheckForStateInKeys here,
 * which asks the platform's Input about one key after another until one matches. Presses from
 * on-screen controls run apart from this: a setter stores a state, SetKeyOnLateUpdate latches it,
 * and the getters report it from the next frame. The schemes and both emulated buttons are
 * file-level objects shared by all callers.
 */
#include "foundation/input/JXInput.h"

#include <algorithm>
#include <utility>

#include "foundation/input/JXInputType.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"

namespace twofold::JXInput {
namespace {

using enum JXInputType::Direction;

// Holds back a state until the end of the frame, so that every reader in the next frame sees it
// alike, whatever order they run in. Set(Down) and Latch() in frame 10 make Is(Down) true
// throughout frame 11; from frame 12 on Is(IsDown) is true instead. A second Set before the latch
// replaces the first.
class EmulatedButton {
public:
    void Set(PlayerEmu state) {
        pending_ = state;
        reportedInFrame_ = Time::frame() + 1;
    }

    void Latch() {
        // Null marks that nothing is waiting, so a latch without a new Set leaves the status as it
        // is.
        if (pending_ != PlayerEmu::Null) status_ = std::exchange(pending_, PlayerEmu::Null);
    }

    bool Is(PlayerEmu state) {
        // The step from Down to IsDown, or from Up to IsUp, is made on asking; no update per frame
        // is needed.
        if (Time::frame() > reportedInFrame_) {
            if (status_ == PlayerEmu::Down) status_ = PlayerEmu::IsDown;
            if (status_ == PlayerEmu::Up) status_ = PlayerEmu::IsUp;
        }
        return status_ == state;
    }

private:
    PlayerEmu status_ = PlayerEmu::IsUp;
    PlayerEmu pending_ = PlayerEmu::IsUp;
    std::int64_t reportedInFrame_ = 0;
};

JXInputType_Keyboard p1Default(0);
JXInputType_Keyboard p2Default(1);
EmulatedButton p1Emu;
EmulatedButton p2Emu;

bool Arrow(JXInputType::Direction direction, ButtonState state) {
    return p1Default.Arrow(direction, state) || p2Default.Arrow(direction, state);
}

bool IsInState(Key key, ButtonState state) {
    switch (state) {
        case ButtonState::WentDown: return Input::WentDown(key);
        case ButtonState::WentUp: return Input::WentUp(key);
        case ButtonState::IsDown: return Input::Held(key);
        // Input is not asked about keys at rest, so IsUp falls through to false.
        case ButtonState::IsUp: break;
    }
    return false;
}

}  // namespace

void Update() {
    p1Default.Update();
    p2Default.Update();
}

bool anyPlayerPress() {
    return p1Default.Main(ButtonState::WentDown) || p2Default.Main(ButtonState::WentDown);
}

bool cancelPressed() {
    return p1Default.Cancel() || p2Default.Cancel();
}

bool quitPressed() {
    return p1Default.Quit() || p2Default.Quit();
}

bool leftPress() {
    return Arrow(Left, ButtonState::WentDown);
}

bool rightPress() {
    return Arrow(Right, ButtonState::WentDown);
}

bool upPress() {
    return Arrow(Up, ButtonState::WentDown);
}

bool downPress() {
    return Arrow(Down, ButtonState::WentDown);
}

bool leftIsPressed() {
    return Arrow(Left, ButtonState::IsDown);
}

bool rightIsPressed() {
    return Arrow(Right, ButtonState::IsDown);
}

bool upIsPressed() {
    return Arrow(Up, ButtonState::IsDown);
}

bool downIsPressed() {
    return Arrow(Down, ButtonState::IsDown);
}

bool leftRelease() {
    return Arrow(Left, ButtonState::WentUp);
}

bool rightRelease() {
    return Arrow(Right, ButtonState::WentUp);
}

bool upRelease() {
    return Arrow(Up, ButtonState::WentUp);
}

bool downRelease() {
    return Arrow(Down, ButtonState::WentUp);
}

bool CheckForStateInKeys(std::span<const Key> keys, ButtonState state) {
    return std::ranges::any_of(keys, [state](Key key) { return IsInState(key, state); });
}

void SwapP1AndP2Controls() {
    // Both indices flip together, from 0 and 1 to 1 and 0, so the schemes keep different mouse
    // buttons.
    p1Default.SwapSchemeIndex();
    p2Default.SwapSchemeIndex();
    Log::Info("SwapP1AndP2Controls() now p1:{} p2: {}", p1Default.schemeIndex, p2Default.schemeIndex);
}

void SetP1Emu(PlayerEmu state) {
    p1Emu.Set(state);
}

void SetP2Emu(PlayerEmu state) {
    p2Emu.Set(state);
}

void SetKeyOnLateUpdate() {
    p1Emu.Latch();
    p2Emu.Latch();
}

bool GetP1Emu(PlayerEmu state) {
    return p1Emu.Is(state);
}

bool GetP2Emu(PlayerEmu state) {
    return p2Emu.Is(state);
}

}  // namespace twofold::JXInput
