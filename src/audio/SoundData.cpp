/*
 * Reads, writes and prepares a sound named in level data. Decode and Encode turn the record from
 * and to its three members of the level file. Prepare asks the editor where the sound is, gets it
 * loaded and notes in externalClip whether it is a file of the level. That flag decides the key
 * that conductorFilename gives, so the key can be relied on only after Prepare has found the
 * sound.
 */
#include "audio/SoundData.h"

#include <cmath>
#include <limits>

#include "levels/model/LevelFileValues.h"
#include "levels/model/MediaFiles.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace twofold::JXLevelEditor {
namespace {

constexpr float PER_PERCENT = 0.01f;
constexpr float SECONDS_PER_MILLISECOND = 0.001f;
constexpr double OLD_VOLUME_SCALE = 0.4;

// Rounded down, as such files were read.
int FromScaledVolume(int stored) {
    // A stored 25 gives 62.5 and so 62. Dividing by 0.4 can leave the range of int, hence the
    // clamp before the cast.
    const double volume = std::floor(stored / OLD_VOLUME_SCALE);
    return static_cast<int>(
        std::clamp<double>(volume, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

SoundData::SoundData(bool itsASong, std::string filename, std::string filenameKey, std::string volumeKey,
                     std::string offsetKey)
    : itsASong(itsASong),
      filename(std::move(filename)),
      filenameKey(std::move(filenameKey)),
      volumeKey(std::move(volumeKey)),
      offsetKey(std::move(offsetKey)) {}

float SoundData::volumePercentage() const {
    return static_cast<float>(volume) * PER_PERCENT;
}

float SoundData::offsetInSeconds() const {
    return static_cast<float>(offset) * SECONDS_PER_MILLISECOND;
}

std::string SoundData::conductorFilename() const {
    return externalClip ? AudioManager::ExternalKey(filename) : filename;
}

std::string SoundData::Encode(bool isLastValue) const {
    return JXEditorUtils::EncodeUnicodeString(filenameKey, filename, false) +
           JXEditorUtils::EncodeInt(volumeKey, volume, false) +
           JXEditorUtils::EncodeInt(offsetKey, offset, isLastValue);
}

void SoundData::Decode(const JsonObject& dict) {
    // The name comes first because HasScaledVolume looks at its extension further down.
    if (const Json* name = dict.Find(filenameKey)) filename = JXEditorUtils::DecodeString(*name).value_or(filename);
    const Json* storedOffset = dict.Find(offsetKey);
    // Without an offset the volume is not read either, and both keep the values they had.
    if (!storedOffset) return;
    offset = JXEditorUtils::DecodeInt(*storedOffset);
    if (const Json* storedVolume = dict.Find(volumeKey)) {
        volume = JXEditorUtils::DecodeInt(*storedVolume);
        if (HasScaledVolume()) volume = FromScaledVolume(volume);
    }
}

bool SoundData::HasScaledVolume() const {
    const SoundLibraryRole* editor = Singletons::soundLibrary.get();
    return editor && editor->editorVersion() <= LAST_VERSION_OF_SCALED_VOLUMES && !itsASong &&
           JXEditorUtils::HasAudioFileExtension(filename);
}

void SoundData::CopyFrom(const SoundData& another) {
    // The keys stay, and so do the flags of the last Prepare: externalClip speaks of the former
    // name until Prepare runs again.
    filename = another.filename;
    offset = another.offset;
    volume = another.volume;
}

Task<> SoundData::Prepare() {
    // Cleared first so that each early return reports failure.
    loadSuccessful = false;
    SoundLibraryRole* editor = Singletons::soundLibrary.get();
    if (!editor) co_return;
    SoundLibraryRole::PreparedClips* prepared = editor->preparedClips();
    if (!prepared) Log::Error("preparedaudioclips is null");
    if (filename.empty()) Log::Error("filename is null or empty");
    if (!prepared || filename.empty()) co_return;

    AudioManager& sounds = KRVBase::audioManager();
    // Built-in sounds are kept under the plain name and files under the external key, so the key
    // that is found tells which kind this is.
    const bool builtInIsPrepared = prepared->contains(filename);
    if (builtInIsPrepared || prepared->contains(AudioManager::ExternalKey(filename))) {
        Log::Info("sound was already on preparedAudioClips");
        externalClip = !builtInIsPrepared;
        // The sound player may have let the clip go since, as a level's song change does.
        loadSuccessful = sounds.FindOrLoadAudioClip(conductorFilename()) != nullptr;
        co_return;
    }

    switch (editor->FindClip(filename)) {
        case JXEditorUtils::ClipPlace::NotFound: externalClip = false; break;
        case JXEditorUtils::ClipPlace::BuiltIn:
            externalClip = false;
            loadSuccessful = true;
            prepared->emplace(filename, sounds.FindOrLoadAudioClip(filename));
            break;
        case JXEditorUtils::ClipPlace::LevelFolder: {
            auto load = editor->LoadClip(filename);
            co_await load;
            // Must be set before the lookup, as it makes conductorFilename add the *external
            // ending.
            externalClip = true;
            const AudioClipPtr clip = sounds.FindOrLoadAudioClip(conductorFilename());
            // Success is judged by what the sound player holds, not by the result of the load.
            loadSuccessful = clip != nullptr;
            if (!clip) Log::Warning("Trying to find sound in library but was not found! {}", conductorFilename());
            // The editor may have gone while the file was read.
            editor = Singletons::soundLibrary.get();
            prepared = editor ? editor->preparedClips() : nullptr;
            // An entry that another Prepare added during the wait is kept, since emplace does not
            // overwrite.
            if (clip && prepared) prepared->emplace(conductorFilename(), clip);
            break;
        }
    }
}

}  // namespace twofold::JXLevelEditor
