// A sound that level data names, with its volume and its offset: a file in the level's folder, or a built-in sound.
// The editor prepares it before it is played.
#pragma once

#include <map>
#include <string>

#include "audio/AudioManager.h"
#include "foundation/Singletons.h"
#include "platform/scene/Task.h"

namespace twofold {

class JsonObject;

namespace JXEditorUtils {

enum class ClipPlace { LevelFolder, BuiltIn, NotFound };

}  // namespace JXEditorUtils

// What a sound asks of the editor, which keeps the sounds that it has prepared.
class SoundLibraryRole {
public:
    // By the sound's name, with "*external" after the name of a file.
    using PreparedClips = std::map<std::string, AudioClipPtr, std::less<>>;

    // Null until the editor has woken.
    virtual PreparedClips* preparedClips() = 0;
    virtual int editorVersion() const = 0;
    virtual JXEditorUtils::ClipPlace FindClip(const std::string& filename) const = 0;
    virtual Task<JXAudioLoadResult> LoadClip(std::string filename) = 0;

protected:
    ~SoundLibraryRole() = default;
};

namespace Singletons {
inline Role<SoundLibraryRole> soundLibrary;
}

namespace JXLevelEditor {

class SoundData {
public:
    static constexpr int DEFAULT_VOLUME = 100;
    // Editors up to this version stored the volume of a sound file at 0.4 of the scale used since.
    static constexpr int LAST_VERSION_OF_SCALED_VOLUMES = 9;

    // The keys are the names of its three members in a level file.
    SoundData(bool itsASong, std::string filename, std::string filenameKey, std::string volumeKey,
              std::string offsetKey);

    float volumePercentage() const;
    float offsetInSeconds() const;
    // The name under which the sound player keeps it.
    std::string conductorFilename() const;

    std::string Encode(bool isLastValue) const;
    // A name that is no text is passed over; a volume or an offset that is no number throws JsonError. Without an
    // editor, volumes are taken as they stand.
    void Decode(const JsonObject& dict);
    // Its name, offset and volume.
    void CopyFrom(const SoundData& another);
    // Loads it through the editor, and says in `loadSuccessful` whether the sound player now has it. The record must
    // outlive the task.
    Task<> Prepare();

    bool itsASong = false;
    std::string filename;
    std::string filenameKey;
    std::string volumeKey;
    std::string offsetKey;
    int volume = DEFAULT_VOLUME;  // percent
    int offset = 0;               // milliseconds
    bool externalClip = false;
    bool loadSuccessful = false;

private:
    // Only sound files are, songs never.
    bool HasScaledVolume() const;
};

}  // namespace JXLevelEditor
}  // namespace twofold
