// Writes sound to a 16-bit WAV file as it comes. The file is complete once the writer is destroyed.
#pragma once

#include <filesystem>
#include <span>

#include "platform/media/SoundFile.h"

namespace twofold {

class WavWriter {
public:
    // Replaces the file. Throws MediaError when it cannot be created.
    WavWriter(const std::filesystem::path& path, int channels, int sampleRate);

    // Takes whole frames; samples beyond -1 to 1 are clipped. Throws MediaError when the write fails.
    void Write(std::span<const float> interleaved);

private:
    SoundFile file_;
};

}  // namespace twofold
