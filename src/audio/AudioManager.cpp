/*
 * Plays sounds through a pool of voices and keeps loaded clips in a map by name. A play call looks
 * up or is given a clip, takes an idle voice or makes one, and puts it on the live list; the
 * update moves finished voices back to the idle list. Code that holds no player reaches it through
 * the singleton, which the constructor sets.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <iterator>

#include "audio/scrConductor.h"
#include "foundation/Services.h"
#include "platform/sound/ClipLoading.h"
#include "platform/sound/Voice.h"

namespace twofold {
namespace {

class SceneSoundService final : public SoundService {
    AudioManager& SoundPlayer() override { return AudioManager::Instance(); }
    void FlushClips() override {
        if (Singletons::audioManager) Singletons::audioManager->FlushData();
    }
    void RestoreVisualOffset() override { scrConductor::RestoreVisualOffset(); }
};

}  // namespace

AudioManager& AudioManager::Instance() {
    // Adding the component runs the constructor, which sets the singleton that the next line
    // dereferences.
    if (!Singletons::audioManager) SceneObject::Create("AudioManager").Add<AudioManager>();
    return *Singletons::audioManager;
}

std::unique_ptr<SoundService> AudioManager::MakeService() {
    return std::make_unique<SceneSoundService>();
}

AudioManager::AudioManager() {
    Singletons::audioManager = this;
}

AudioManager::~AudioManager() = default;

void AudioManager::Play(std::string_view snd, double time, float volume, int priority) {
    AudioManager& player = Instance();
    player.MakeSource(player.FindOrLoadAudioClip(snd), volume, priority).PlayAt(time);
}

void AudioManager::PlayFromExternalClip(AudioClipPtr clip, double time, float volume) {
    MakeSource(std::move(clip), volume, DEFAULT_PRIORITY).PlayAt(time);
}

void AudioManager::PlayImmediately(std::string_view snd, float volume, bool ignoreListenerPause) {
    Voice& source = MakeSource(FindOrLoadAudioClip(snd), volume, DEFAULT_PRIORITY);
    source.SetExemptFromPause(ignoreListenerPause);
    source.Play();
}

Voice& AudioManager::MakeSource(AudioClipPtr clip, float volume, int priority) {
    if (idleSources_.empty()) idleSources_.push_back(std::make_unique<Voice>());
    // The reference is to the voice itself, not to its slot, so it stays valid when the vector
    // grows.
    Voice& source = *liveSources_.emplace_back(std::move(idleSources_.back()));
    idleSources_.pop_back();

    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetPriority(priority);
    // A reused voice may still carry the exemption that PlayImmediately gave it.
    source.SetExemptFromPause(false);
    return source;
}

void AudioManager::OnUpdate() {
    RecycleFinishedSources();
}

// The object's memory outlives it until the end of the frame, and its sounds must not.
void AudioManager::OnDestroy() {
    StopAllSounds();
}

void AudioManager::RecycleFinishedSources() {
    // Partition puts the playing voices first and returns the rest: playing, finished, playing
    // becomes two live voices and a tail of one.
    const auto finished = std::ranges::partition(liveSources_, &Voice::playing);
    std::ranges::move(finished, std::back_inserter(idleSources_));
    liveSources_.erase(finished.begin(), finished.end());
}

void AudioManager::StopAllSounds() {
    for (const std::unique_ptr<Voice>& source : liveSources_) source->Stop();
    RecycleFinishedSources();
}

AudioClipPtr AudioManager::FindOrLoadAudioClip(std::string_view clipName) {
    if (const auto cached = audioLib_.find(clipName); cached != audioLib_.end()) return cached->second.clip;
    AudioClipPtr clip = ClipLoading::BuiltIn("Audio/" + std::string(clipName));
    // A failed load is not remembered, so an unknown name is looked for again at each call.
    if (clip) audioLib_.emplace(clipName, CachedClip{clip});
    return clip;
}

void AudioManager::RemoveClip(std::string_view key) {
    audioLib_.erase(std::string(key));
}

void AudioManager::FlushData() {
    audioLib_.clear();
    liveSources_.clear();
    // Idle voices keep their last clip until they are reused, so they must go as well if the clips
    // are to be freed.
    idleSources_.clear();
}

}  // namespace twofold
