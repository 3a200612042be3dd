/*
 * Plays a window of a clip over and over and fades it against the conductor's song. Play works out
 * the window and BeginWindow starts it; the update fades the preview out near the end and begins
 * the window again. Stop ends the looping and fades the song back in.
 */
#include "audio/PreviewSongPlayer.h"

#include "audio/scrConductor.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float LOOP_LEAD_SECONDS = 1.0f / 60;

void Fade(Tween& fade, AudioSource& source, float volume, float seconds) {
    // The old fade must end first, or two tweens would set the same volume.
    fade.Kill();
    fade = Tweens::To(
        source, [&source] { return source.volume(); }, [&source](float now) { source.SetVolume(now); }, volume,
        seconds);
}

}  // namespace

void PreviewSongPlayer::Play(AudioClipPtr clip, float startTime, float duration, float volume) {
    audioSource->Stop();
    looping_ = false;
    const auto length = static_cast<float>(clip->length());
    startTime_ = startTime < 0 || startTime > length ? 0 : startTime;
    // In a clip of 100 seconds, a start of 90 and a duration of 40 give a window from 90 to 100.
    endTime_ = std::min(startTime_ + std::clamp(duration, minDuration, maxDuration), length);
    if (length - startTime_ < minDuration) return;

    audioSource->SetClip(std::move(clip));
    audioSource->SetVolume(0);
    volume_ = Clamp01(volume);
    looping_ = true;
    BeginWindow();
}

void PreviewSongPlayer::BeginWindow() {
    audioSource->Stop();
    audioSource->SetTime(startTime_);
    audioSource->Play();
    FadePreview(false, false);
}

void PreviewSongPlayer::Stop() {
    if (std::exchange(looping_, false)) FadePreview(true, false);
}

void PreviewSongPlayer::FadePreview(bool fadeOut, bool previewOnly) {
    fadingOut_ = fadeOut;
    Fade(previewFade_, *audioSource, fadeOut ? 0 : volume_, fadeTime);
    if (!previewOnly) Fade(songFade_, *conductor().song, fadeOut ? 1 : 0, fadeTime);
}

void PreviewSongPlayer::OnUpdate() {
    conductor().previewSource = playing() ? audioSource : nullptr;
    if (!looping_) return;
    // The flag lets this fade start once per window; BeginWindow clears it.
    if (!fadingOut_ && audioSource->time() >= endTime_ - fadeTime) FadePreview(true, true);
    if (audioSource->time() >= endTime_ - LOOP_LEAD_SECONDS) BeginWindow();
}

}  // namespace twofold
