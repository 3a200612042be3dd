#include "effects/ffxPlusBase.h"

#include "audio/scrConductor.h"
#include "effects/scrVfxPlus.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/math/Math.h"
#include "platform/sound/AudioSource.h"

namespace twofold {

void ffxPlusBase::OnWake() {
    cam = scrCamera::instance;
    ctrl = Singletons::controller;
    cond = Singletons::conductor;
    vfx = scrVfxPlus::instance;
    floor = object().Get<scrFloor>();
}

scrFloor& ffxPlusBase::OwnFloor() const {
    return floor ? *floor : object().Require<scrFloor>();
}

float ffxPlusBase::BeatSeconds(float bpm) const {
    return 60 / (OwnFloor().speed * bpm);
}

void ffxPlusBase::SetStartTime(float bpm, float degrees) {
    degreeOffset = degrees;
    // Through radians, in single precision: dividing by 180 would round differently for four angles in ten.
    const float beats = degrees * DEG_TO_RAD / PI;
    startTime = static_cast<float>(OwnFloor().entryTime) + beats * BeatSeconds(bpm);
}

void ffxPlusBase::AdjustDurationForHardbake() {
    // Only once, or an effect that every judgement restarts would get shorter each time.
    if (std::exchange(hardbakedInScene, false)) duration /= conductor().song->pitch();
}

}  // namespace twofold
