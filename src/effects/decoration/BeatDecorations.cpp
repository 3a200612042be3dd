/*
 * Decorations driven by the conductor. The beat-driven ones are signed up in OnStart and answer
 * each OnBeat call with a jump, a swap or a new tween, while the volume trackers are not signed up
 * and read one spectrum bin in every update. The trackers start from the scale or opacity stored
 * at the beginning, so their changes do not build up from frame to frame.
 */
#include "effects/decoration/BeatDecorations.h"

#include "audio/scrConductor.h"
#include "effects/landing/EffectTiming.h"
#include "foundation/util/scrMisc.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Graphic.h"

namespace twofold {
namespace {

constexpr int BEATS_PER_BAR = 4;
// Stands for silence. Its logarithm is -10.
constexpr float FAINTEST_AMPLITUDE = 4.54e-5f;

float AmplitudeOf(int bin) {
    // Clamping lets a bin number outside the spectrum read its nearest end.
    return KRVBase::conductor().spectrum()[std::clamp(bin, 0, scrConductor::SPECTRUM_BINS - 1)];
}

}  // namespace

void BeatDecoration::OnStart() {
    conductor().AddBeatListener(*this);
}

void scrPulseOnBeat::OnStart() {
    BeatDecoration::OnStart();
    startingscale_ = transform().localScale();
}

void scrPulseOnBeat::OnBeat() {
    // The old tween has to go first, or it would keep writing its own scale over the jump.
    pulse_.Kill();
    // The sign keeps a mirrored sprite mirrored.
    transform().SetLocalScale(glm::sign(startingscale_) * pulsewidth);
    pulse_ = Tweens::Scale(object(), startingscale_, time);
}

void scrColorChangeOnBeat::OnBeat() {
    if (arrcolors.empty()) return;
    currcolor = scrMisc::GetNewRandInt(static_cast<int>(arrcolors.size()) - 1, currcolor);
    object().Require<SpriteRenderer>().color = arrcolors[currcolor];
}

void scrOpacityChangeOnBeat::OnBeat() {
    SpriteRenderer* sprite = object().Get<SpriteRenderer>();
    // The counter is raised before it is used, so the first beat takes entry 1 and entry 0 comes
    // last: with three entries the order is 1, 2, 0.
    if (sprite && !arrOpacity.empty()) sprite->color.a = arrOpacity[++counter % arrOpacity.size()];
}

void scrFlipOnBeat::OnBeat() {
    if (!sprites.empty()) object().Require<SpriteRenderer>().SetSprite(sprites[++counter % sprites.size()]);
}

void scrOnBeatColor::OnBeat() {
    Tweens::KillOwnedBy(*image);
    image->color = colorOn;
    Tweens::Recolor(*image, colorOff, transitionDuration).Unscaled();
}

void scrACGear::OnStart() {
    BeatDecoration::OnStart();
    dur *= SongPitch();
}

void scrACGear::OnBeat() {
    const int beat = conductor().beatNumber;
    // With beatInBar at 3 the gear turns on beats 2, 6, 10 and so on, since beatNumber counts from
    // 0 here.
    if (!conductor().hasSongStarted || beat < 0 || (beat - beatInBar + 1) % BEATS_PER_BAR != 0) return;
    currTween_.Kill();
    currTween_ = Tweens::RotateLocal(object(), transform().localRotation() + targetRot, dur).Eased(animCurve);
}

float VolumeMultiplier(float amplitude, float minmultiplier, float maxmultiplier) {
    // With multipliers 1 and 1.5, full amplitude has logarithm 0 and gives 1, and silence gives 1
    // - 10 / 10 * 0.5 = 0.5.
    return minmultiplier + std::log(std::max(FAINTEST_AMPLITUDE, amplitude)) / 10 * (maxmultiplier - minmultiplier);
}

void scrVolumeTrackerScale::OnUpdate() {
    const float amplitude = AmplitudeOf(freq);
    const float multiplier = VolumeMultiplier(amplitude, minmultiplier, maxmultiplier);
    // A silent bin leaves the last scale standing, and a multiplier of zero or less is skipped
    // because it would flatten or mirror the object.
    if (amplitude > 0 && multiplier > 0) transform().SetLocalScale(Vec3(originalScale_ * multiplier, 1));
}

void scrVolumeTrackerFade::OnStart() {
    spr_ = object().Require<SpriteRenderer>();
    orifade_ = spr_->color.a;
}

void scrVolumeTrackerFade::OnUpdate() {
    spr_->color.a = Clamp01(VolumeMultiplier(AmplitudeOf(freq), minmultiplier, maxmultiplier) * orifade_);
}

}  // namespace twofold
