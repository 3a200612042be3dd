/*
 * Looks up the shared objects on waking and runs doEffect after a delay in seconds or in beats.
 */
#include "effects/ffxBase.h"

#include "audio/scrConductor.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/tween/Tweens.h"

namespace twofold {

void ffxBase::OnWake() {
    floor = object().Get<scrFloor>();
    cond = Singletons::conductor;
    cam = scrCamera::instance;
    ctrl = Singletons::controller;
}

void ffxBase::doEffectDelay() {
    // The offset is cleared as it is read, so a second call does not wait again.
    Tweens::After(*this, std::exchange(timeoffset, 0), [this] { doEffect(); });
}

void ffxBase::beginEffect() {
    // Two beats at 120 bpm make one second.
    Tweens::After(*this, beatDelay * 60 / conductor().bpm, [this] { doEffect(); });
}

}  // namespace twofold
