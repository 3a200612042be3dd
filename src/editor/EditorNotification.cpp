/*
 * Showing resets a clock and activates the object; each update then derives the position from that
 * clock alone and deactivates the object after three phases.
 */
#include "editor/EditorNotification.h"

#include "platform/tween/Ease.h"
#include "platform/ui/Box.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float HIDDEN_X = -135;
constexpr float SHOWN_X = 165;
// Of sliding in, of waiting, and of sliding out.
constexpr float PHASE_SECONDS = 0.75f;

float PositionAt(float seconds) {
    // The clamp makes the wait: at 0.375 s the box is halfway through its easing in, from 0.75 to
    // 1.5 s it holds at SHOWN_X, and at 1.875 s it is halfway through its easing out.
    const float phases = seconds / PHASE_SECONDS;
    if (phases < 2) return Eased(HIDDEN_X, SHOWN_X, Clamp01(phases), Ease::OutBack);
    return Eased(SHOWN_X, HIDDEN_X, Clamp01(phases - 2), Ease::InQuad);
}

}  // namespace

void EditorNotification::Show(std::string_view news) {
    if (object().active()) return;
    text->text = news;
    secondsShown_ = 0;
    ui::Box::Of(object()).SetAnchoredX(HIDDEN_X);
    object().SetActive(true);
}

bool EditorNotification::IsShowing(std::string_view news) const {
    return object().active() && text->text == news;
}

void EditorNotification::OnUpdate() {
    secondsShown_ += Time::unscaledDelta();
    ui::Box::Of(object()).SetAnchoredX(PositionAt(secondsShown_));
    // Being inactive is also what lets the next Show through.
    if (secondsShown_ >= 3 * PHASE_SECONDS) object().SetActive(false);
}

}  // namespace twofold
