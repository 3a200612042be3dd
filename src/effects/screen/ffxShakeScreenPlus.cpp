/*
 * Shakes the camera by tweening its shake offset, and shares the running tween through
 * `vfx->shakeTween`. A scrub resumes the latest shake due only if it is still running, since a
 * finished one leaves no offset behind.
 */
#include "effects/screen/ffxShakeScreenPlus.h"

#include "effects/EffectGates.h"
#include "effects/scrVfxPlus.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float VIBRATO_AT_USUAL_INTENSITY = 20;

}  // namespace

void ffxShakeScreenPlus::StartEffect() {
    AdjustDurationForHardbake();
    if (duration != 0 && VisualEffectsAreOn()) Shake();
}

void ffxShakeScreenPlus::ScrubToTime(float t) {
    if (!IsDueAt(t) || duration == 0) return;
    auto* current = vfx->TakeCurrent<ffxShakeScreenPlus>(t);
    if (!current || !current->IsRunningAt(t)) return;
    current->Shake();
    current->setTimePos(t - current->startTime);
}

void ffxShakeScreenPlus::Shake() {
    // Ends the earlier shake first, so that two tweens do not write the same offset.
    vfx->shakeTween.CompleteAndKill();
    // An intensity of 0.5 gives a vibrato of 10.
    const ShakeShape shape{
        .strength = Vec3(strength), .vibrato = RoundToInt(intensity * VIBRATO_AT_USUAL_INTENSITY), .fadeOut = fadeOut};
    scrCamera& camera = *cam;
    eventTween =
        Tweens::Shake(camera, camera.shake, duration, shape).WhenComplete([&camera] { camera.shake = Vec3(0); });
    vfx->shakeTween = eventTween;
}

}  // namespace twofold
