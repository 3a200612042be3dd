/*
 * Puts a floor into a starting pose and later animates it back to its laid-out state. FloorSetup
 * sets the pose that fits animType; StartEffect moves the floor home to startPos, while
 * StartOwnAnimation undoes the rest of the pose, be it scale, turn or opacity. The switches in
 * those two methods must therefore stay matched, kind by kind. SetStartTime has to run before
 * StartEffect, which uses the duration it sets.
 */
#include "effects/track/ffxFloorAppearPlus.h"

#include "audio/scrConductor.h"
#include "effects/scrVfxPlus.h"
#include "effects/track/FloorMotion.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr Vec3 DROP_HEIGHT_UNITS{0, 8, 0};

}  // namespace

using enum TrackAnimationType;

bool ffxFloorAppearPlus::travelsVertically() const {
    return animType == Drop || animType == Rise;
}

void ffxFloorAppearPlus::SetStartTime(float bpm, float) {
    const float beat = BeatSeconds(bpm);
    // Drop and Rise get twice the lead of the other kinds. With beats of 0.5 s, tilesAhead 3 and
    // entryTime 10, a Drop starts at 10 - 0.5 * 6 = 7 and at pitch 1 travels for 1.5 s. With an
    // entryTime of 2 the sum would be -1, so the start is held at 0.
    const float leadBeats = travelsVertically() ? 2 * tilesAhead : tilesAhead;
    startTime = std::max(static_cast<float>(OwnFloor().entryTime) - beat * leadBeats, 0.0f);
    duration = travelsVertically() ? beat / conductor().song->pitch() * tilesAhead : FloorTransitionSeconds(beat);
}

void ffxFloorAppearPlus::FloorSetup() {
    // Only a portal floor without a successor hides the portal. The handle is kept so that
    // StartEffect can show it again.
    if (floor->isportal && !floor->nextfloor) {
        if (!portal_) portal_ = Stage::Get().Find("LastTilePortal");
        if (portal_) portal_->SetActive(false);
    }

    switch (animType) {
        case Assemble:
        case Assemble_Far:
            object().SetPosition(floor->startPos + RandomFloorScatter(animType == Assemble_Far));
            floor->SetRotationOffset(RandomFloorTilt());
            break;
        case Extend:
        case Grow: object().SetLocalScale(0.0f); break;
        case Grow_Spin:
            object().SetLocalScale(0.0f);
            floor->SetRotationOffset(-180);
            break;
        case Fade: floor->MakeTransparent(); break;
        case Drop:
        case Rise:
            object().SetPosition(floor->startPos + (animType == Drop ? DROP_HEIGHT_UNITS : -DROP_HEIGHT_UNITS));
            object().SetLocalScale(0.0f);
            break;
        case None: break;
    }
}

void ffxFloorAppearPlus::StartEffect() {
    FinishTweens(floor->moveTweens);
    StartOwnAnimation();
    eventTween =
        Tweens::Move(object(), floor->startPos, duration).Eased(travelsVertically() ? Ease::Linear : Ease::OutSine);
    floor->moveTweens.push_back(eventTween);
    if (!portal_) return;
    eventTween.WhenComplete([portal = portal_] {
        if (portal) portal->SetActive(true);
    });
}

// What each kind does besides moving home.
void ffxFloorAppearPlus::StartOwnAnimation() {
    std::vector<Tween>& tweens = floor->moveTweens;
    switch (animType) {
        case Assemble:
        case Assemble_Far: tweens.push_back(floor->TweenRotation(0, duration)); break;
        case Extend:
            // Extend grows out of the previous floor: it jumps there at half size, and the move in
            // StartEffect then brings it home. Without a previous floor it grows where it stands.
            if (prevFloor) object().SetPosition(prevFloor->object().position());
            floor->SetRotationOffset(0);
            object().SetLocalScale(0.5f);
            tweens.push_back(Tweens::Scale(object(), 1.0f, duration).Eased(Ease::OutSine));
            break;
        case Grow: tweens.push_back(Tweens::Scale(object(), 1.0f, duration)); break;
        case Grow_Spin:
            tweens.push_back(Tweens::Scale(object(), 1.0f, duration));
            tweens.push_back(floor->TweenRotation(0, duration));
            break;
        case Fade: RecordTweens(*floor, floor->TweenOpacity(1, duration, Ease::Linear)); break;
        case Drop:
        // Full size comes early in the journey: a Drop of 1.6 s has finished growing after 0.2 s.
        case Rise: tweens.push_back(Tweens::Scale(object(), 1.0f, duration / 8)); break;
        case None: break;
    }
}

void ffxFloorAppearPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return FloorSetup();
    // Floors that have appeared stay as they were laid out.
    vfx->TakeLeadingRun<ffxFloorAppearPlus>(t);
}

}  // namespace twofold
