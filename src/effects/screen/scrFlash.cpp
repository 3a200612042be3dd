#include "effects/screen/scrFlash.h"

#include "audio/scrConductor.h"
#include "effects/EffectGates.h"
#include "foundation/GCS.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {
namespace {

constexpr float DEFAULT_SECONDS = 0.4f;
// Of the view, so that a zoom later in the frame leaves no edge bare.
constexpr float COVERAGE = 2;

// Shared by all scenes; each one's component begins by finishing it.
struct {
    Color colorStart = Colors::White;
    Color colorEnd = Colors::Clear;
    float colortimer = 0;
    float colorduration = DEFAULT_SECONDS;
} flash;

}  // namespace

// The game's own flashes, of a win, a checkpoint or a miss, spare those who asked for minimum effects, as the levels'
// flashes do.
void scrFlash::Flash(Color start, float duration) {
    if (GCS::d_flash && VisualEffectsAreOn()) FlashEx(start, Colors::Clear, duration);
}

void scrFlash::FlashEx(Color start, Color end, float duration) {
    flash = {start, end, 0, duration == DEFAULT_DURATION ? DEFAULT_SECONDS : duration};
}

void scrFlash::FlashReverse(Color end, float timeincrotchets) {
    flash = {flash.colorEnd, end, 0, static_cast<float>(scrConductor::instance->crotchet) * timeincrotchets};
}

void scrFlash::FlashKill() {
    FlashEx(Colors::Clear, Colors::Clear);
}

void scrFlash::FlashBlackStay() {
    flash.colorStart = flash.colorEnd = Colors::Black;
}

void scrFlash::OnDamage() {
    if (!VisualEffectsAreOn()) return;
    flash.colortimer = flash.colorduration / 2;
    flash.colorStart = Colors::Red.WithAlpha(0.5f);
}

void scrFlash::OffDamage() {
    Flash(Colors::Green);
}

Color scrFlash::currentColor() {
    if (flash.colortimer >= flash.colorduration) return flash.colorEnd;
    return Lerp(flash.colorStart, flash.colorEnd, flash.colortimer / flash.colorduration);
}

void scrFlash::OnStart() {
    quad_ = object().Require<SpriteRenderer>();
    camera_ = object().GetAbove<Camera>();
    flash = {.colortimer = DEFAULT_SECONDS};
}

void scrFlash::OnUpdate() {
    flash.colortimer += Time::delta();
}

void scrFlash::OnLateUpdate() {
    quad_->color = currentColor();
    // Even a clear quad costs a pass over the whole screen.
    quad_->SetEnabled(quad_->color.a > 0);
    if (!quad_->enabled()) return;
    transform().SetLocalScale(COVERAGE * 2 * camera_->orthographicSize * Vec2(camera_->aspect(), 1));
}

}  // namespace twofold
