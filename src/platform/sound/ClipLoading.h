// Makes clips from Ogg Vorbis, WAV, AIFF and MP3 files. A clip is named after its file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string_view>

#include "platform/sound/AudioClip.h"
#include "platform/system/BackgroundJob.h"

namespace twofold::ClipLoading {

// Over all channels: an hour of stereo at 48 kHz.
inline constexpr int64_t MAX_SAMPLES = int64_t{3600} * 48000 * 2;

// Decodes a whole file; a damaged one gives as much as can be read, which may be no frames. Throws MediaError when
// the file cannot be opened or is too long. Returns nothing when asked to stop.
AudioClipPtr Decode(const std::filesystem::path& path, const std::stop_token& stop = {});

// Decode as a job for a task to poll.
BackgroundJob<AudioClipPtr> DecodeInBackground(std::filesystem::path path);

// Returns at once with a clip that can be played while a worker decodes it, far faster than it plays. The clip is as
// long as the file claims, or `minimumFrames` when that is more; the rest is silence. Throws MediaError as Decode does.
AudioClipPtr OpenProgressively(const std::filesystem::path& path, int64_t minimumFrames = 0);

// A song or sound that the build rendered, such as "Audio/sndKick" or "Music/menu.ogg", or nothing when there is none.
// It is ready to play without holding up the frame. Sounds and the latest songs stay in memory, so a retry decodes
// nothing.
AudioClipPtr BuiltIn(std::string_view name);

}  // namespace twofold::ClipLoading
