// Loops a window of a level's song in the browser, fading the scene's own music the other way.
#pragma once

#include "foundation/KRVBase.h"
#include "platform/sound/AudioSource.h"
#include "platform/tween/Tween.h"

namespace twofold {

class PreviewSongPlayer final : public KRVBase {
public:
    bool playing() const { return audioSource->playing() && audioSource->volume() != 0; }

    // Times are seconds. Plays nothing when less than `minDuration` of the clip is left from the start.
    void Play(AudioClipPtr clip, float startTime, float duration, float volume);
    void Stop();

    Handle<AudioSource> audioSource;
    float fadeTime = 0.6f;
    float minDuration = 3;
    float maxDuration = 30;

private:
    void OnUpdate() override;

    void BeginWindow();
    void FadePreview(bool fadeOut, bool previewOnly);

    float startTime_ = 0;
    float endTime_ = 0;
    float volume_ = 1;
    bool looping_ = false;
    bool fadingOut_ = false;
    Tween previewFade_;
    Tween songFade_;
};

}  // namespace twofold
