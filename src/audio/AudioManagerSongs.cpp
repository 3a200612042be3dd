// Loading songs from the files beside custom levels.
#include <algorithm>

#include "audio/AudioManager.h"
#include "platform/media/AudioReader.h"
#include "platform/media/MediaError.h"
#include "platform/sound/ClipLoading.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Utf8.h"

namespace twofold {
namespace {

using enum JXAudioLoadType;
using std::filesystem::path;

constexpr float STREAM_PADDING_SECONDS = 72;
constexpr float LONGEST_STREAM_SECONDS = 3600;

// Nothing when the file could not be read; the reason is logged.
template <typename Load>
AudioClipPtr ClipOrWarning(Load load) {
    // Only a MediaError becomes a null clip; any other exception passes on to the caller.
    try {
        return load();
    } catch (const MediaError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

JXAudioLoadResult MP3Result(AudioClipPtr clip) {
    if (!clip || clip->frames() == 0) return {ErrorLoadingMP3};
    return {SuccessExternalClipLoaded, std::move(clip)};
}

// A length of 200 asks for 272 seconds, 5000 is cut to 3600 and asks for 3672, and zero, a
// negative number or NaN asks for the 72 of padding alone.
JXAudioLoadResult StreamMP3(const path& file, float length) {
    // The length comes from the level, and may be anything.
    const float seconds = (length > 0 ? std::min(length, LONGEST_STREAM_SECONDS) : 0) + STREAM_PADDING_SECONDS;
    return MP3Result(ClipOrWarning([&] {
        const float frames = seconds * static_cast<float>(AudioReader(file).sampleRate());
        return ClipLoading::OpenProgressively(file, std::llrint(frames));
    }));
}

Task<JXAudioLoadResult> DecodeSong(path file) {
    BackgroundJob<AudioClipPtr> job = ClipLoading::DecodeInBackground(file);
    while (!job.ready()) co_await NextFrame{};

    // Take runs inside ClipOrWarning so that a MediaError it throws ends as a logged warning and a
    // null clip.
    AudioClipPtr clip = ClipOrWarning([&] { return job.Take(); });
    // FindOrLoadAudioClipExternal has already checked that the file exists, so this error also
    // stands for a file that could not be decoded.
    if (!clip) {
        Log::Warning("AudioClip couldn't be found on url: {}", file.string());
        co_return JXAudioLoadResult{ErrorFileNotFound};
    }
    if (clip->frames() == 0) {
        Log::Warning("Audio is invalid for url: {}. Make sure is a valid ogg format.", file.string());
        co_return JXAudioLoadResult{ErrorLoadingOggVorbis};
    }
    co_return JXAudioLoadResult{SuccessExternalClipLoaded, std::move(clip)};
}

}  // namespace

std::string JXAudioLoadResult::ToString() const {
    return fmt::format("type: {} clip: {}", EnumName(type), clip ? clip->name() : "(null)");
}

AudioManager::FileStamp AudioManager::FileStamp::Of(const std::filesystem::path& file) {
    std::error_code unreadable;
    // The error_code overloads do not throw on a file error, so a missing file still gives a
    // stamp, one that differs from the stamp it had while it existed.
    return {std::filesystem::weakly_canonical(file, unreadable), std::filesystem::last_write_time(file, unreadable),
            std::filesystem::file_size(file, unreadable)};
}

std::string AudioManager::ExternalKey(const path& file) {
    // The folder is left out: a/song.ogg and b/song.ogg both give song.ogg*external, and the stamp
    // tells them apart.
    return file.filename().string() + "*external";
}

Task<JXAudioLoadResult> AudioManager::FindOrLoadAudioClipExternal(path file, bool mp3Streaming, float length) {
    const std::string key = ExternalKey(file);
    // Taken before loading: if the file is replaced meanwhile, the cached stamp is the older one,
    // and the next call loads the song again.
    const FileStamp stamp = FileStamp::Of(file);
    if (const auto cached = audioLib_.find(key); cached != audioLib_.end()) {
        if (cached->second.origin == stamp) co_return JXAudioLoadResult{SuccessExternalClipLoaded, cached->second.clip};
        // Whoever reads the cache after a failed load must not find another level's song there.
        audioLib_.erase(cached);
    }
    if (!Files::IsFile(file)) {
        printe("File doesn't exist in path: {}", file.string());
        co_return JXAudioLoadResult{ErrorFileNotFound};
    }

    // The wait may outlast this object, so the cache is reached through a handle afterwards rather
    // than through `this`.
    const Handle<AudioManager> player = this;
    Task<JXAudioLoadResult> load = LoadByExtension(file, mp3Streaming, length);
    JXAudioLoadResult result = co_await load;
    if (result.clip) {
        result.clip->SetName(key);
        player->audioLib_[key] = {result.clip, stamp};
    }
    co_return result;
}

Task<JXAudioLoadResult> AudioManager::LoadByExtension(path file, bool mp3Streaming, float length) {
    const std::string extension = Utf8::ToLower(file.extension().string());
    const bool isMP3 = extension == ".mp3";
    // Streaming applies to MP3 only; the other formats are decoded whole whatever the flag says.
    if (isMP3 && mp3Streaming) co_return StreamMP3(file, length);
    if (!isMP3 && extension != ".ogg" && extension != ".wav" && extension != ".aif" && extension != ".aiff") {
        co_return JXAudioLoadResult{ErrorFormatNotSupported};
    }
    Task<JXAudioLoadResult> decoding = isMP3 ? DecodeMP3(file) : DecodeSong(file);
    co_return co_await decoding;
}

Task<JXAudioLoadResult> AudioManager::DecodeMP3(path file) {
    const Handle<AudioManager> player = this;
    // A count rather than a flag lets one request end every MP3 decoding under way without a
    // reset: a load that began at 2 gives up on seeing 3, and one begun afterwards starts from 3.
    const int stopRequestsBefore = mp3StopRequests_;
    BackgroundJob<AudioClipPtr> job = ClipLoading::DecodeInBackground(file);
    while (!job.ready()) {
        co_await NextFrame{};
        if (player->mp3StopRequests_ == stopRequestsBefore) continue;
        Log::Info("stopped loading {}", file.string());
        co_return JXAudioLoadResult{ErrorLoadingMP3};
    }
    co_return MP3Result(ClipOrWarning([&] { return job.Take(); }));
}

void AudioManager::StopLoadingMP3File() {
    ++mp3StopRequests_;
}

}  // namespace twofold
