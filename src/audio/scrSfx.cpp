/*
 * Plays clips by index through one source, scaling from the volume noted on waking, so that
 * repeated calls do not compound: 0.8 played at 0.5 gives 0.4 each time.
 */
#include "audio/scrSfx.h"

#include "platform/sound/AudioSource.h"
#include "platform/system/Log.h"

namespace twofold {

void scrSfx::OnWake() {
    baseVolume_ = src->volume();
}

void scrSfx::Play(int num, bool ignoreListenerPause, float volume) {
    if (num < 0 || num >= std::ssize(arrSfx)) return Log::Info("Index is out of the sfx array bounds: {}", num);
    src->SetExemptFromPause(ignoreListenerPause);
    src->SetVolume(baseVolume_ * volume);
    src->PlayOnce(arrSfx[num]);
}

}  // namespace twofold
