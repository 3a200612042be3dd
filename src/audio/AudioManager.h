// The sound player of a scene: plays short sounds at exact times of the audio clock, and caches built-in clips and the
// songs of custom levels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/KRVBase.h"
#include "platform/sound/AudioClip.h"
#include "platform/system/EnumNames.h"

namespace twofold {

class SoundService;
class Voice;

TWOFOLD_NAMED_ENUM(JXAudioLoadType, SuccessExternalClipLoaded, SuccessInternalClipLoaded, ErrorFileNotFound,
                   ErrorLoadingMP3, ErrorLoadingOggVorbis, ErrorFormatNotSupported);

struct JXAudioLoadResult {
    std::string ToString() const;

    JXAudioLoadType type;
    AudioClipPtr clip = {};  // none after an error
};

class AudioManager final : public KRVBase {
public:
    static constexpr int DEFAULT_PRIORITY = 128;

    // Made when the scene has none.
    static AudioManager& Instance();
    // For Services::sound.
    static std::unique_ptr<SoundService> MakeService();

    AudioManager();
    ~AudioManager() override;

    // Plays a built-in sound such as "sndKick" at a time of the audio clock, whatever the song's pitch. When too many
    // sound at once, lower priority numbers are kept. An unknown name plays nothing.
    static void Play(std::string_view snd, double time, float volume = 1, int priority = DEFAULT_PRIORITY);
    void PlayFromExternalClip(AudioClipPtr clip, double time, float volume = 1);
    void PlayImmediately(std::string_view snd, float volume = 1, bool ignoreListenerPause = false);
    // Also those that are only scheduled.
    void StopAllSounds();
    // Sounding or scheduled.
    size_t liveSoundCount() const { return liveSources_.size(); }

    // The cached clip of that name or key, else the built-in sound of that name, else nothing.
    AudioClipPtr FindOrLoadAudioClip(std::string_view clipName);

    // Loads an Ogg Vorbis, WAV, AIFF or MP3 file without holding up a frame, and caches it under its ExternalKey. With
    // `mp3Streaming` an MP3 is ready at once, and is padded with silence to well beyond `length` seconds.
    Task<JXAudioLoadResult> FindOrLoadAudioClipExternal(std::filesystem::path file, bool mp3Streaming,
                                                        float length = 0);
    // The file's name followed by "*external". It is also the clip's name.
    static std::string ExternalKey(const std::filesystem::path& file);
    // Ends the decoding of whole MP3 files that is under way; those loads give ErrorLoadingMP3.
    void StopLoadingMP3File();

    // Takes a clip out of the cache; it lives on while a source holds it.
    void RemoveClip(std::string_view key);
    // Empties the cache and silences the player's sounds.
    void FlushData();

private:
    // Songs of different levels share names, and an author may replace a song while the editor is open.
    struct FileStamp {
        static FileStamp Of(const std::filesystem::path& file);
        bool operator==(const FileStamp&) const = default;

        std::filesystem::path path;
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
    };

    struct CachedClip {
        AudioClipPtr clip;
        FileStamp origin = {};  // empty for a built-in clip
    };

    void OnUpdate() override;
    void OnDestroy() override;

    Voice& MakeSource(AudioClipPtr clip, float volume, int priority);
    void RecycleFinishedSources();
    Task<JXAudioLoadResult> LoadByExtension(std::filesystem::path file, bool mp3Streaming, float length);
    Task<JXAudioLoadResult> DecodeMP3(std::filesystem::path file);

    std::map<std::string, CachedClip, std::less<>> audioLib_;
    // Voices rather than scene objects, and reused: a level plays thousands of sounds.
    std::vector<std::unique_ptr<Voice>> liveSources_;
    std::vector<std::unique_ptr<Voice>> idleSources_;
    int mp3StopRequests_ = 0;
};

}  // namespace twofold
