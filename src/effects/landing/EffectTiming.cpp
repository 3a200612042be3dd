/*
 * Turns beats into real seconds from the conductor's tempo and the song's pitch, and shapes the
 * flicker that other effects run over such times.
 */
#include "effects/landing/EffectTiming.h"

#include "audio/scrConductor.h"
#include "effects/EffectGates.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/sound/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace twofold {

float SongPitch() {
    return KRVBase::conductor().song->pitch();
}

float RealBeatSeconds(double speed) {
    // At 120 bpm, speed 2 and pitch 1 a beat lasts 0.25 seconds.
    return static_cast<float>(60 / (KRVBase::conductor().bpm * speed * SongPitch()));
}

float RealBeatSeconds(const scrFloor& floor) {
    return RealBeatSeconds(floor.speed);
}

float Flickered(float progress, int strokes) {
    if (!VisualEffectsAreOn()) return progress;
    // With 3 strokes, progress 1/3 gives 1, 2/3 gives 0 and 1 gives 1. An even number would end
    // back at 0.
    return 1 - std::abs(std::fmod(progress * strokes, 2.0f) - 1);
}

Tween Flicker(const Tracked& owner, float& value, float end, float seconds, int strokes) {
    const auto read = [&value] { return value; };
    const auto show = [&value, end, strokes](float start, float t) { value = Lerp(start, end, Flickered(t, strokes)); };
    return Tweens::Animate(owner, seconds, read, show).Eased(Ease::Linear);
}

}  // namespace twofold
