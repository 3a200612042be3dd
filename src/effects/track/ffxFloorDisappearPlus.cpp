/*
 * Animates a floor out of view some beats after the next floor is entered, or puts it straight
 * into its final state when play is scrubbed past that moment. StartEffect does the first with
 * tweens; ScrubToTime does the second through FinishFloor, which sets the flag that
 * ffxMoveFloorPlus reads to leave such a floor alone. Both paths return early for a floor without
 * a successor.
 */
#include "effects/track/ffxFloorDisappearPlus.h"

#include "effects/scrVfxPlus.h"
#include "effects/track/FloorMotion.h"
#include "foundation/save/Persistence.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/tween/Tweens.h"

namespace twofold {

using enum TrackAnimationType2;

void ffxFloorDisappearPlus::SetStartTime(float bpm, float) {
    const float beat = BeatSeconds(bpm);
    duration = FloorTransitionSeconds(beat);
    if (const scrFloor* next = OwnFloor().nextfloor.get()) {
        // With the next floor entered at 12, beats of 0.5 s and tilesBehind 4, the exit starts at
        // 14.
        startTime = static_cast<float>(next->entryTime) + beat * tilesBehind;
    } else {
        startTime = 0;
        triggered = true;
    }
}

void ffxFloorDisappearPlus::StartEffect() {
    // Must come before the tweens are built, since each of them takes the duration as it stands
    // then.
    AdjustDurationForHardbake();
    if (!floor->nextfloor) return;
    std::vector<Tween>& tweens = floor->moveTweens;
    FinishTweens(tweens);

    const auto slideTo = [&](Vec3 place) {
        eventTween = Tweens::Move(object(), place, duration).Eased(Ease::OutSine);
        tweens.push_back(eventTween);
    };
    switch (animType) {
        case Scatter:
        case Scatter_Far:
            floor->MoveToBack();
            tweens.push_back(floor->TweenRotation(RandomFloorTilt(), duration));
            slideTo(object().position() + RandomFloorScatter(animType == Scatter_Far));
            break;
        case Retract:
            floor->MoveBackBy(3);
            tweens.push_back(Tweens::Scale(object(), 0.0f, duration).Eased(Ease::OutSine));
            // The next floor's position is read once, here, so the slide does not follow that
            // floor if it moves later.
            slideTo(floor->nextfloor->object().position());
            break;
        case Shrink: tweens.push_back(Tweens::Scale(object(), 0.0f, duration)); break;
        case Shrink_Spin:
            tweens.push_back(Tweens::Scale(object(), 0.0f, duration));
            tweens.push_back(floor->TweenRotation(-180, duration));
            break;
        case Fade: RecordTweens(*floor, floor->TweenOpacity(0, duration, Ease::Linear)); break;
        case None: break;
    }
}

void ffxFloorDisappearPlus::FinishFloor() {
    if (!floor->nextfloor) return;
    finished_ = true;
    floor->MoveToBack();
    switch (animType) {
        case Scatter:
        case Scatter_Far:
            object().SetPosition(floor->startPos + RandomFloorScatter(animType == Scatter_Far));
            floor->SetRotationOffset(RandomFloorTilt());
            break;
        // All three end at scale 0, where place and turn no longer show, so neither is set.
        case Retract:
        case Shrink:
        case Shrink_Spin: object().SetLocalScale(0.0f); break;
        case Fade:
            floor->MakeTransparent();
            floor->dontChangeMySprite = true;
            break;
        case None: break;
    }
}

void ffxFloorDisappearPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    // The run can hold exits of other floors, so the loop works on each exit's own floor and not
    // on this one's.
    for (ffxFloorDisappearPlus* exit : vfx->TakeLeadingRun<ffxFloorDisappearPlus>(t)) {
        // A move that this scrub has left running would bring the floor back.
        FinishTweens(exit->floor->moveTweens);
        exit->FinishFloor();
    }
}

void ffxFloorDisappear_ZeroBehind::doEffect() {
    // Starts the parent directly, so the parent's startTime plays no part on this path.
    if (Persistence::GetVisualQuality() == VisualQuality::Low && parent->hifiEffect) parent->StartEffect();
}

}  // namespace twofold
