// Writes a clip as an Ogg Vorbis file, about a hundredth of it each frame.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/scene/Task.h"
#include "platform/sound/AudioClip.h"

namespace twofold::AudioclipToOggEncoder {

// Times are seconds, and a short silence is added. `progressCallback` gets a percentage each time its whole part grows.
// A file at `outputPath` is replaced only by a complete one. Throws when the span is too short or cannot be written.
Task<> EncodeToOgg(AudioClipPtr clip, double startTime, double duration, std::filesystem::path outputPath,
                   std::function<void(float)> progressCallback);

}  // namespace twofold::AudioclipToOggEncoder
