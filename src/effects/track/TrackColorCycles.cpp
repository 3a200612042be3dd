/*
 * Keeps one running cycle per tile in a map and works out its colour from the time since it began.
 * Start backdates that beginning to suit the phase, and the late update tints the tiles in view. A
 * looping tween that animates nothing acts as the switch for all of them: once it is killed, the
 * stored cycles no longer count.
 */
#include "effects/track/TrackColorCycles.h"

#include <algorithm>

#include "foundation/UpdateOrder.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/culling/VisibleSet.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr int RAINBOW_TINTS = 10;

}  // namespace

Color ColorCycle::At(float phase) const {
    switch (type) {
        // The phase is folded, so the colour goes from color1 at 0 to color2 at 0.5 and back at 1.
        case TrackColorType::Glow: return Lerp(color1, color2, Eased(Ease::InOutSine, 1 - std::abs(2 * phase - 1)));
        case TrackColorType::Blink: return Lerp(color1, color2, Eased(Ease::Flash, phase));
        case TrackColorType::Switch: return phase < 0.5f ? color1 : color2;
        case TrackColorType::Rainbow: {
            // Ten tints round the hues, each a plain colour tween from one hue to the next with the usual ease, so the
            // colour runs through the straight mix of two hues, not round the wheel.
            const Hsv base = color1.ToHsv();
            const auto hue = [&base](int tint) {
                return Color::FromHsv({static_cast<float>(tint) / RAINBOW_TINTS, base.saturation, base.value});
            };
            const float along = phase * RAINBOW_TINTS;
            // Phase 0.25 lies halfway between tints 2 and 3. The cap matters at phase 1, which
            // would otherwise begin an eleventh step.
            const int tint = std::min(static_cast<int>(along), RAINBOW_TINTS - 1);
            return Lerp(hue(tint), hue(tint + 1), Eased(Ease::Unset, along - static_cast<float>(tint)));
        }
        default: return color1;
    }
}

void TrackColorCycles::Start(SpriteRenderer& tile, const ColorCycle& cycle, float seconds, float phase) {
    // Written as a negation so that NaN is caught along with zero and negative lengths.
    if (!(seconds > 0) || std::isinf(seconds)) {
        tile.color = cycle.At(0);
        return Stop(tile);
    }
    if (!instance_) instance_ = SceneObject::Create("TrackColorCycles").Add<TrackColorCycles>();
    TrackColorCycles& self = *instance_;
    if (!self.lifeline_.active()) {
        // The tweens were killed since the last start, so the old cycles must go or the new
        // lifeline would revive them.
        self.cycles_.clear();
        self.lifeline_ = Tweens::After(self, 1, {}).Looping();
    }
    // A phase of 0.25 in a 4 s cycle counts as begun 1 s ago, so no phase needs storing.
    const double startedAt = Time::unscaledNow() - static_cast<double>(phase) * seconds;
    self.cycles_.insert_or_assign(&tile, Running{tile, cycle, seconds, startedAt});
    tile.color = cycle.At(phase);
}

void TrackColorCycles::Stop(const SpriteRenderer& tile) {
    if (instance_) instance_->cycles_.erase(&tile);
}

bool TrackColorCycles::IsCycling(const SpriteRenderer& tile) {
    // Entries outlast a killed lifeline until the next Start, so finding the tile in the map is
    // not enough.
    return instance_ && instance_->lifeline_.active() && instance_->cycles_.contains(&tile);
}

int TrackColorCycles::updateOrder() const {
    // Runs after the camera has moved, so the visible bounds are this frame's.
    return UpdateOrder::AFTER_CAMERA;
}

void TrackColorCycles::OnLateUpdate() {
    if (!lifeline_.active() || cycles_.empty()) return;
    const double now = Time::unscaledNow();
    for (const Renderer* renderer : VisibleSet::RenderersIn(scrCamera::instance->camobj->visibleBounds())) {
        const auto found = cycles_.find(renderer);
        // The handle is empty once the tile is destroyed, though its entry may remain.
        if (found == cycles_.end() || !found->second.tile) continue;
        const Running& running = found->second;
        const double turns = (now - running.startedAt) / running.seconds;
        // Whole turns are taken off in double precision, before narrowing to float, so a cycle
        // stays smooth however long it runs.
        running.tile->color = running.cycle.At(static_cast<float>(turns - std::floor(turns)));
    }
}

}  // namespace twofold
