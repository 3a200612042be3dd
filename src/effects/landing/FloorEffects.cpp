/*
 * Lights floors by number, or has them rattle and rise into a beam's source. The bridge sets its
 * floors' look on waking and flickers their opacity on landing. The beam's first floor adds a copy
 * of the effect to the floors after it; then a floor waits, rattles and calls Lift, which at high
 * quality also runs TakeInside and, if the planet failed on that floor, FlyOffWithPlanet.
 */
#include "effects/landing/FloorEffects.h"

#include "audio/scrConductor.h"
#include "effects/decoration/Travellers.h"
#include "effects/landing/EffectTiming.h"
#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr int BRIDGE_STROKES = 5;
const ShakeShape RATTLE{.strength = {0, 0, 45}, .vibrato = 50, .fadeOut = false};
constexpr float LIFT_TILT_DEGREES = 75;
constexpr float GETAWAY_HEIGHT = 20;
constexpr float GETAWAY_SECONDS = 1;
// The share of the lift after which a floor fades; it is then most of the way up.
constexpr float FADE_AFTER_SHARE = 0.5f;

}  // namespace

std::vector<scrFloor*> ExistingFloors(int first, int last) {
    const auto& all = KRVBase::lm().listFloors;
    std::vector<scrFloor*> floors;
    // Clamps both ends: -2 to 1 gives floors 0 and 1, and a range that lies wholly outside the
    // path gives an empty list.
    for (int i = std::max(first, 0); i <= last && i < std::ssize(all); ++i) floors.push_back(&*all[i]);
    return floors;
}

std::vector<scrFloor*> ffxLightBridge::floors() const {
    // On floor 10 with tilesAhead 2 and tileRange 3 these are floors 12 to 15.
    return ExistingFloors(floor->seqID + tilesAhead, floor->seqID + tilesAhead + tileRange);
}

void ffxLightBridge::OnWake() {
    ffxBase::OnWake();
    for (scrFloor* plank : floors()) {
        plank->floorsprite->material.flash = brightness;
        // A bridge that goes out on landing has to be visible until then.
        if (!turnOff) plank->SetOpacity(0);
    }
}

void ffxLightBridge::doEffect() {
    const float beat = RealBeatSeconds(*floor);
    const float end = turnOff ? 0 : 1;
    for (scrFloor* plank : floors()) {
        plank->SetTileColor(color);
        // Through the floor's opacity, so that its icon and glows come and go with it.
        const auto read = [plank] { return plank->floorsprite->material.alpha; };
        const auto show = [plank, end](float start, float t) {
            // The flicker swings between the opacity at the start and `end`. Its odd number of
            // strokes makes it finish at `end`, lit or dark.
            plank->SetOpacity(Lerp(start, end, Flickered(t, BRIDGE_STROKES)));
        };
        Tweens::Animate(*plank, beat, read, show).Eased(Ease::Linear);
    }
}

void ffxTractorbeamFloors::doEffect() {
    if (origin) {
        for (scrFloor* ahead : ExistingFloors(floor->seqID + 1, floor->seqID + tileRange)) {
            // A floor that has the effect already keeps its own settings, and a second run of the
            // origin adds no second copy.
            if (ahead->object().Get<ffxTractorbeamFloors>()) continue;
            auto& beam = ahead->object().Add<ffxTractorbeamFloors>();
            // Without this the copy would pass the effect on as well, and the beam would creep
            // along the path beyond tileRange.
            beam.origin = false;
            beam.tractorbeamSource = tractorbeamSource;
        }
    }

    const float beat = RealBeatSeconds(*floor);
    // The three times are rolled separately for this floor, so neighbours don't rise in step. With
    // a beat of 0.5 seconds the wait is 1 to 3 seconds.
    const float delay = Random::Shared().Between(2, 6) * beat;
    const float rattling = Random::Shared().Between(1, 2) * beat;
    const float lifting = Random::Shared().Between(0.5f, 2) * beat;
    Sequence(*this).Wait(delay).Then(Tweens::ShakeRotation(object(), rattling, RATTLE)).Call([this, lifting] {
        Lift(lifting);
    });
}

void ffxTractorbeamFloors::Lift(float seconds) {
    if (Persistence::GetVisualQuality() == VisualQuality::High) {
        // Once the source is the parent, local zero is the source itself, so the floor still
        // arrives if the source moves during the lift.
        object().SetParent(&*tractorbeamSource, SceneObject::Keep::World);
        Tweens::MoveLocal(object(), Vec3(0), seconds);
        TakeInside(seconds);
        if (ctrl->currFloor() == &*floor && ctrl->CheckStateIs(PlayState::Fail2)) FlyOffWithPlanet(seconds);
    } else {
        Tweens::Scale(object(), Vec3(0), seconds).Eased(Ease::InExpo);
    }
    Tweens::Rotate(object(), Random::Shared().Between(-LIFT_TILT_DEGREES, LIFT_TILT_DEGREES), seconds);
}

// The source's mask hides the floor behind its hull, and what would still stick out fades as it arrives.
void ffxTractorbeamFloors::TakeInside(float liftSeconds) {
    // Inactive parts are included, so one that is switched on during the lift is masked too.
    for (Renderer* part : object().GetAllBelow<Renderer>(SceneObject::Inactive::Include)) {
        part->maskInteraction = MaskInteraction::VisibleOutsideMask;
    }
    // A lift of 2 seconds waits 1 and fades for 1, so the fade ends together with the lift.
    const float fadeSeconds = liftSeconds * (1 - FADE_AFTER_SHARE);
    Sequence(*this).Wait(liftSeconds * FADE_AFTER_SHARE).Call([this, fadeSeconds] {
        floor->TweenOpacity(0, fadeSeconds);
    });
}

void ffxTractorbeamFloors::FlyOffWithPlanet(float afterSeconds) {
    // The path animation stops at once, so that it doesn't move the source while the floor is
    // rising or compete with the climb below.
    if (PathAnimation* hover = tractorbeamSource->Get<PathAnimation>()) hover->SetPlaying(false);
    // The camera follows the planet, and whatever follows the camera would never get away from it.
    if (CameraEscort* escort = tractorbeamSource->GetAbove<CameraEscort>()) escort->SetEnabled(false);
    // The delay is the length of the lift: the source leaves when the floor has arrived.
    Tweens::MoveLocal(*tractorbeamSource, Tweens::Axis::Y, GETAWAY_HEIGHT, GETAWAY_SECONDS)
        .Delayed(afterSeconds)
        .Eased(Ease::InBack);
}

}  // namespace twofold
