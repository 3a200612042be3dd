/*
 * Every bar redraws itself each frame, taking its height from one spectrum bin and its colour from
 * a fade that Flash restarts. On start the set hands each bar its bin and height factor and
 * flashes the whole row twice. The bars ask the set for the fail multiplier, which raises their
 * jumps.
 */
#include "effects/scenery/scrBackgroundBars.h"

#include "audio/scrConductor.h"
#include "effects/scrVfx.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/control/scrFailBar.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float HEIGHT_KEPT_PER_FRAME = 0.9f;
constexpr float SECOND_FLASH_SECONDS = 0.3f;
constexpr float FULL_METER_BOOST = 10;

}  // namespace

void scrBgbar::Flash(Color start, Color end) {
    colorStart = start;
    colorEnd = end;
    colortimer = 0;
}

void scrBgbar::OnStart() {
    oriscale_ = transform().localScale();
    renderer_ = object().Require<Renderer>();
    renderer_->material.color = colorEnd;
}

void scrBgbar::OnUpdate() {
    const auto spectrum = conductor().spectrum();
    const float sample = index >= 0 && index < std::ssize(spectrum) ? spectrum[index] : 0;
    const float jump = sample * heightMultiplier * (scrBackgroundBars::GetFailMultiplier() + 1);
    const float sunk = transform().localScale().y * HEIGHT_KEPT_PER_FRAME;
    // A jump shows at once, and the bar then sinks by a tenth per frame: with a rest height of 1,
    // a height of 4 and a jump of 2 it goes to 3.6, not 3.
    transform().SetLocalScale(Vec3(oriscale_.x, std::max({oriscale_.y, sunk, oriscale_.y + jump}), oriscale_.z));

    colortimer += Time::delta();
    renderer_->material.color = Lerp(colorStart, colorEnd, colortimer / colorduration);
}

void scrBackgroundBars::OnStart() {
    Flash(BarStatus::hit);
    // Comes before the bars' default fade of 0.4 seconds has ended, and starts it again.
    Tweens::After(*this, SECOND_FLASH_SECONDS, [this] { Flash(BarStatus::hit); });
    for (int i = 0; i < std::ssize(arrBgbars); ++i) {
        arrBgbars[i]->index = i * indexMultiplier;
        // On WebGL the factor of the first bar applies to every bar.
        arrBgbars[i]->heightMultiplier = heightMultiplier * (i == 0 || GCS::webGL ? firstBarMultiplier : 1);
    }
}

void scrBackgroundBars::Flash(BarStatus status) {
    const ColourScheme& scheme = scrVfx::instance->currentColourScheme;
    // The other two statuses fade from clear to the idle colour.
    Color start = Colors::Clear;
    if (status == BarStatus::hit) start = scheme.colourBarsHit;
    if (status == BarStatus::miss) start = scheme.colourBarsMiss;
    for (const Handle<scrBgbar>& bar : arrBgbars) bar->Flash(start, scheme.colourBarsIdle);
}

float scrBackgroundBars::GetFailMultiplier() {
    if (!Singletons::controller || !controller().failbar) return 0;
    return controller().failbar->value * FULL_METER_BOOST;
}

}  // namespace twofold
