/*
 * Drives one black panel that covers the screen between scenes. Wipes scale its width about a
 * pivot on one edge, and fades change its alpha at full width. Cover stops whatever runs and sets
 * the starting state; WipeTo and FadeTo then start the movement, in unscaled time. The last wipe's
 * direction is remembered, so that the next scene can be uncovered the matching way.
 */
#include "gameplay/hud/scrUIController.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace twofold {
namespace {

// Pivot positions across the panel: scaling its width leaves the pivot's edge in place.
constexpr float LEFT_EDGE = 0;
constexpr float RIGHT_EDGE = 1;

}  // namespace

void scrUIController::OnWake() {
    autoplayButton->object().SetActive(false);
}

void scrUIController::PrepareWipeFromBlack() {
    Cover(LEFT_EDGE, 1);
}

// The black leaves by the edge opposite to the one it came from.
void scrUIController::WipeFromBlack() {
    // A running wipe to black is left to finish, because its completion does what comes next, by
    // default loading the next scene.
    if (wipeToBlack_.playing()) return;
    Cover(wipeDirection == WipeDirection::StartsFromRight ? LEFT_EDGE : RIGHT_EDGE, 1);
    WipeTo(0).WhenComplete([this] { transitionPanel->object().SetActive(false); });
}

void scrUIController::WipeToBlack(WipeDirection direction, std::function<void()> onComplete) {
    // A second request during a wipe is dropped along with its callback.
    if (wipeToBlack_.playing()) return;
    if (!onComplete) onComplete = [] { GoToScene(GCNS::sceneLoading); };
    wipeDirection = direction;
    Cover(direction == WipeDirection::StartsFromRight ? RIGHT_EDGE : LEFT_EDGE, 0);
    wipeToBlack_ = WipeTo(1).WhenComplete(std::move(onComplete));
}

void scrUIController::FadeFromBlack(float duration) {
    if (wipeToBlack_.playing()) return;
    FadeTo(0, duration).WhenComplete([this] { transitionPanel->object().SetActive(false); });
}

void scrUIController::FadeToBlack(float duration) {
    FadeTo(1, duration);
}

void scrUIController::SetToBlack() {
    Cover(LEFT_EDGE, 1);
}

void scrUIController::SetToTransparent() {
    // Goes through black to stop running tweens and restore the full width before hiding the
    // panel.
    SetToBlack();
    transitionPanel->object().SetActive(false);
}

void scrUIController::ResetScale() {
    transitionPanel->transform().SetLocalScale(Vec3(1));
}

void scrUIController::ToggleAutoplay() {
    JXC::setAutoPlay(!JXC::autoPlay());
}

void scrUIController::Cover(float pivotX, float width) {
    SceneObject& panel = transitionPanel->object();
    // Wipes belong to the panel's object and fades to its image, so both owners are cleared.
    Tweens::KillOwnedBy(panel);
    Tweens::KillOwnedBy(*transitionPanel);
    panel.SetActive(true);
    panel.SetLocalScale(Vec3(width, 1, 1));
    transitionPanel->box().SetPivot({pivotX, 0.5f});
    transitionPanel->color = Colors::Black;
}

Tween scrUIController::WipeTo(float width) {
    // A speed trial shortens the wipe in proportion: at speed 1.5, 0.6 seconds would become 0.4.
    const float seconds = GCS::speedTrialMode ? TransitionDuration / GCS::currentSpeedRun : TransitionDuration;
    return Tweens::Scale(transitionPanel->object(), Tweens::Axis::X, width, seconds).Eased(Ease::InOutQuint).Unscaled();
}

Tween scrUIController::FadeTo(float alpha, float duration) {
    // A finished wipe from black leaves the panel with no width, and a fade on it would not be
    // seen.
    ResetScale();
    transitionPanel->object().SetActive(true);
    Tweens::KillOwnedBy(*transitionPanel);
    return Tweens::Fade(*transitionPanel, alpha, duration).Unscaled();
}

}  // namespace twofold
