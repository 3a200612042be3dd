/*
 * Maps logical buttons to fixed keys, where only the mouse button depends on the scheme index.
 */
#include "foundation/input/JXInputType.h"

#include <array>

#include "foundation/Singletons.h"
#include "platform/input/Input.h"

namespace twofold {
namespace {

constexpr std::array MAIN_KEYS{Key::Space, Key::Return};
// By Direction.
constexpr std::array ARROW_KEYS{Key::Left, Key::Right, Key::Up, Key::Down};

bool IsInState(Key key, JXInput::ButtonState state) {
    return JXInput::CheckForStateInKeys({&key, 1}, state);
}

}  // namespace

bool JXInputType_Keyboard::Main(JXInput::ButtonState state) const {
    // Space and Return count even while the pause menu is shown. The mouse button is then ignored
    // in every state, so its release is not reported either.
    return (IsInState(currentMouseKey(), state) && mouseButtonsAvailable()) ||
           JXInput::CheckForStateInKeys(MAIN_KEYS, state);
}

bool JXInputType_Keyboard::Arrow(Direction direction, JXInput::ButtonState state) const {
    // The direction is the index, so the enum and ARROW_KEYS must keep the same order: Up is 2 and
    // gives Key::Up.
    return IsInState(ARROW_KEYS[static_cast<int>(direction)], state);
}

bool JXInputType_Keyboard::Restart() const {
    return Input::WentDown(Key::R);
}

bool JXInputType_Keyboard::Cancel() const {
    return Input::WentDown(Key::Escape);
}

bool JXInputType_Keyboard::Quit() const {
    return Input::WentDown(Key::Q);
}

bool JXInputType_Keyboard::mouseButtonsAvailable() {
    return Singletons::play && !Singletons::play->IsPauseMenuShown();
}

}  // namespace twofold
