#include "scenes/parts/Conductor.h"

#include <array>

#include "audio/scrConductor.h"
#include "audio/scrSfx.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/ClipLoading.h"

namespace twofold {
namespace {

// By effect number.
constexpr std::array EFFECTS = {"Audio/sndSpeedUp", "Audio/sndSlowDown", "Audio/sndSquelch", "Audio/sndNewBest"};
// The last two are played at six times this volume.
constexpr float EFFECTS_VOLUME = 1.0f / 6;
// A flood of hitsounds must not cut the song.
constexpr int SONG_PRIORITY = 0;

void AddSongSource(SceneObject& object, std::string_view song) {
    AudioSource& source = object.Add<AudioSource>();
    source.SetPriority(SONG_PRIORITY);
    if (!song.empty()) source.SetClip(ClipLoading::BuiltIn(song));
}

void BuildEffects() {
    SceneObject& object = SceneObject::Create("Sfx");
    AudioSource& source = object.Add<AudioSource>();
    source.SetVolume(EFFECTS_VOLUME);
    scrSfx& effects = object.Add<scrSfx>();
    effects.src = source;
    for (const char* name : EFFECTS) effects.arrSfx.push_back(ClipLoading::BuiltIn(name));
}

}  // namespace

scrConductor& BuildConductor(std::string_view song, std::string_view secondLayer) {
    const WakeLater wiring;
    BuildEffects();
    SceneObject& object = SceneObject::Create("Conductor");
    AddSongSource(object, song);
    if (!secondLayer.empty()) AddSongSource(object, secondLayer);

    // Found now, for the builders that come after this one.
    scrConductor& conductor = object.Add<scrConductor>();
    conductor.FindSongSources();
    return conductor;
}

}  // namespace twofold
