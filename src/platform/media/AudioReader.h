// Decodes an Ogg Vorbis, WAV, AIFF or MP3 file piece by piece. The kind is told from the content, not the name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "platform/media/SoundFile.h"

namespace twofold {

class AudioReader {
public:
    static constexpr int MAX_CHANNELS = 8;
    static constexpr int MIN_SAMPLE_RATE_HZ = 1000;
    static constexpr int MAX_SAMPLE_RATE_HZ = 384000;

    // Throws MediaError for anything but a regular file of a supported kind within the bounds above.
    explicit AudioReader(const std::filesystem::path& path);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }

    // The length that the file claims, or -1 when it does not say. A damaged file ends sooner, and for an MP3 without
    // a length header this is an estimate that can be off either way.
    int64_t frames() const { return frames_; }

    // Decodes the next frames, as finite samples, and returns how many: fewer than fit only at the end.
    int64_t Read(std::span<float> interleaved);

    // False when the file has no such frame. In an MP3 without a length header it decodes its way there.
    bool Seek(int64_t frame);

private:
    void AvoidGuessedLength(const std::filesystem::path& path);
    bool DecodeUpTo(int64_t frame);

    std::unique_ptr<std::filebuf> stream_;  // Only for an MP3 without a length header.
    SoundFile file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = -1;
};

}  // namespace twofold
