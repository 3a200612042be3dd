/*
 * Follows a typed sequence by one step per matching press, holding only the index of the key
 * expected next.
 */
#include "foundation/input/JXCheatCode.h"

#include "foundation/Singletons.h"
#include "platform/input/Input.h"

namespace twofold {

bool JXCheatCode::CheckCheatCode() {
    if (cheatCode_.empty()) return false;
    if (complete()) currentIndex_ = 0;
    FollowKeys();
    // Skipped once complete: the index then equals the length, and cheatCode_[currentIndex_] would
    // read past the end.
    if (!complete()) FollowMenuButtons();
    return complete();
}

void JXCheatCode::FollowKeys() {
    // The primary button is left out because it is what presses the menu's buttons.
    if (Input::AnyWentDown() && !Input::Held(Key::MouseLeft)) Advance(Input::WentDown(cheatCode_[currentIndex_]));
}

void JXCheatCode::FollowMenuButtons() {
    if (!Singletons::menuButtons) return;
    const bool left = Singletons::menuButtons->LeftButtonWentDown();
    const bool right = Singletons::menuButtons->RightButtonWentDown();
    const Key expected = cheatCode_[currentIndex_];
    // With both buttons down in one frame a match on either is enough, and the index still moves
    // by one.
    if (left || right) Advance((left && expected == Key::Left) || (right && expected == Key::Right));
}

}  // namespace twofold
