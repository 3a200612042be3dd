/*
 * Turns the length of a press on the pig into the length of its flight. Pressing squeezes it and
 * notes the time; letting go restores its size and sends it off. A short hold brings it back to
 * its place, while a long one unlocks XF and removes it. flying_ bars new presses during a flight.
 */
#include "menus/main/HiddenPig.h"

#include "menus/main/scnMobileMenu.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

constexpr float SQUEEZED_SCALE = 0.0045f;
constexpr float SQUEEZE_SECONDS = 0.2f;
constexpr float ESCAPE_DISTANCE = 8;
constexpr float FAR_AWAY_X = 13;

}  // namespace

bool HiddenPig::OnPointerDown(const ui::Pointer&) {
    if (flying_) return false;
    timeWhenDown_ = Time::now();
    Tweens::Scale(object(), SQUEEZED_SCALE, SQUEEZE_SECONDS);
    return true;
}

void HiddenPig::OnPointerUp(const ui::Pointer&) {
    if (std::exchange(flying_, true)) return;
    Tweens::Scale(object(), REST_SCALE, SQUEEZE_SECONDS);
    const auto flyTo = [this](float x) { return Tweens::MoveAnchored(box(), Tweens::Axis::X, x, xfPigAnimDuration); };
    // At factor 4, a hold of 1.5 s gives 6, a hop from -3 to 3 and back; from 2 s on it reaches 8
    // and the pig escapes.
    const float distance = static_cast<float>(Time::now() - timeWhenDown_) * xfPigJumpFactor;
    if (distance >= ESCAPE_DISTANCE) {
        flyTo(FAR_AWAY_X).WhenComplete([this] {
            KRVBase::mobileMenu().UnlockXF();
            object().SetActive(false);
        });
    } else {
        Sequence(*this)
            .Then(flyTo(originalPosition + distance))
            .Then(flyTo(originalPosition).Eased(Ease::InQuad))
            .Call([this] { flying_ = false; });
    }
}

}  // namespace twofold
