// Plays a scene's numbered sound effects, over one another.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "platform/sound/AudioClip.h"

namespace twofold {

class AudioSource;

class scrSfx final : public KRVBase {
public:
    static inline Handle<scrSfx> instance;
    scrSfx() { instance = this; }

    // `volume` scales the volume that the source had when it woke.
    void Play(int num, bool ignoreListenerPause = false, float volume = 1);

    std::vector<AudioClipPtr> arrSfx;
    Handle<AudioSource> src;

private:
    void OnWake() override;

    float baseVolume_ = 1;
};

}  // namespace twofold
