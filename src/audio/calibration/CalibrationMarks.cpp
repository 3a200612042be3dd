/*
 * Animates the marks that taps leave: a line that turns to the average tap angle each frame, and a
 * marker that shrinks and changes colour where a tap happened.
 */
#include "audio/calibration/CalibrationMarks.h"

#include "audio/calibration/scrCalibrationPlanet.h"
#include "foundation/util/scrMiscScene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sound/Mixer.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float LINE_FADE_SECONDS = 0.6f;
constexpr float LANDING_SECONDS = 0.5f;
constexpr float LANDING_SCALE = 1.5f;
constexpr float RESTING_SCALE = 0.3f;
constexpr Color LANDING_COLOR = Colors::White.WithAlpha(0.5f);

}  // namespace

void scrCalibrationLine::FadeIn() {
    auto& sprite = object().Require<SpriteRenderer>();
    if (sprite.enabled()) return;
    // The enabled flag doubles as the record that the fade has begun, so repeated calls do not
    // restart it.
    sprite.SetEnabled(true);
    sprite.color = Colors::White.WithAlpha(0);
    Tweens::To(sprite, sprite.color.a, 1, LINE_FADE_SECONDS).Eased(Ease::Linear);
}

void scrCalibrationLine::OnUpdate() {
    // The average is in radians and is converted to degrees, with its sign turned.
    scrMisc::Rotate2D(transform(), -glm::degrees(static_cast<float>(cplanet->averageAngleOffset())));
}

void scrCalibrax::OnWake() {
    Time::SetScale(1);
    Mixer::Get().SetListenerPaused(false);
}

void scrCalibrax::OnStart() {
    Color& color = object().Require<Renderer>().material.color;
    // The resting colour has to be picked up before the flash overwrites it, as the tween returns
    // to it.
    const Color resting = std::exchange(color, LANDING_COLOR);
    transform().SetLocalScale(LANDING_SCALE);
    Sequence(*this)
        .Then(Tweens::Scale(object(), RESTING_SCALE, LANDING_SECONDS))
        .With(Tweens::To(*this, color, resting, LANDING_SECONDS).Eased(Ease::InOutQuad));
}

}  // namespace twofold
