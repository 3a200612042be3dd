#include "platform/media/AudioReader.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>
#include <sndfile.h>

#include "platform/media/MediaError.h"

namespace twofold {
namespace {

// Lossy codecs overshoot full scale a little. Far beyond that, a floating-point file is simply damaged.
constexpr float LOUDEST_SAMPLE = 4.0f;

bool IsSupported(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
        case SF_FORMAT_AIFF:
        case SF_FORMAT_MPEG: return true;
        case SF_FORMAT_OGG: return (format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS;
        default: return false;
    }
}

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason) {
    throw MediaError(fmt::format("Cannot read the sound file {}: {}", path.string(), reason));
}

SoundFile Open(const std::filesystem::path& path, SF_INFO& info) {
    // Opening a pipe or a device could wait for ever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Refuse(path, "it is not a file");

    // The library reports on opening through globals.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // The absolute form keeps a file named "-" from meaning standard input.
    SoundFile file(sf_open(std::filesystem::absolute(path).c_str(), SFM_READ, &info), sf_close);
    if (!file) Refuse(path, sf_strerror(nullptr));
    return file;
}

}  // namespace

AudioReader::AudioReader(const std::filesystem::path& path) : file_(nullptr, sf_close) {
    SF_INFO info{};
    file_ = Open(path, info);
    if (!IsSupported(info.format)) Refuse(path, "it is not Ogg Vorbis, WAV, AIFF or MP3");
    if (info.channels < 1 || info.channels > MAX_CHANNELS) {
        Refuse(path, fmt::format("it has {} channels", info.channels));
    }
    if (info.samplerate < MIN_SAMPLE_RATE_HZ || info.samplerate > MAX_SAMPLE_RATE_HZ) {
        Refuse(path, fmt::format("its sample rate is {} Hz", info.samplerate));
    }
    channels_ = info.channels;
    sampleRate_ = info.samplerate;
    if (info.frames >= 0 && info.frames != SF_COUNT_MAX) frames_ = info.frames;
}

int64_t AudioReader::Read(std::span<float> interleaved) {
    const int64_t frames =
        std::max<int64_t>(0, sf_readf_float(file_.get(), interleaved.data(), std::ssize(interleaved) / channels_));
    for (float& sample : interleaved.first(frames * channels_)) {
        if (!(std::abs(sample) <= LOUDEST_SAMPLE)) sample = 0.0f;
    }
    return frames;
}

bool AudioReader::Seek(int64_t frame) {
    return sf_seek(file_.get(), frame, SEEK_SET) == frame;
}

}  // namespace twofold
