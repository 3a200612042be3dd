#include "platform/media/AudioReader.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include <fmt/format.h>
#include <sndfile.h>

#include "platform/media/MediaError.h"

namespace twofold {
namespace {

// Lossy codecs overshoot full scale a little. Far beyond that, a floating-point file is simply damaged.
constexpr float LOUDEST_SAMPLE = 4.0f;

// The library reports on opening through globals.
std::mutex openingMutex;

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

    const std::scoped_lock lock(openingMutex);
    // The absolute form keeps a file named "-" from meaning standard input.
    SoundFile file(sf_open(std::filesystem::absolute(path).c_str(), SFM_READ, &info), sf_close);
    if (!file) Refuse(path, sf_strerror(nullptr));
    return file;
}

// Opens the bytes as a stream whose end cannot be looked up.
SoundFile OpenWithoutEnd(std::filebuf& bytes, SF_INFO& info) {
    static SF_VIRTUAL_IO access{
        .get_filelen = [](void*) -> sf_count_t { return SF_COUNT_MAX; },
        .seek = [](sf_count_t offset, int from, void* file) -> sf_count_t {
            if (from == SEEK_END) return -1;
            return static_cast<std::filebuf*>(file)->pubseekoff(offset,
                                                                from == SEEK_SET ? std::ios::beg : std::ios::cur);
        },
        .read = [](void* target, sf_count_t count, void* file) -> sf_count_t {
            return static_cast<std::filebuf*>(file)->sgetn(static_cast<char*>(target), count);
        },
        .tell = [](void* file) -> sf_count_t { return static_cast<std::filebuf*>(file)->pubseekoff(0, std::ios::cur); },
    };
    bytes.pubseekpos(0);
    const std::scoped_lock lock(openingMutex);
    return {sf_open_virtual(&access, SFM_READ, &info, &bytes), sf_close};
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
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) AvoidGuessedLength(path);
}

// Without a length header the library guesses from the file's size and its first bit rate, and stops reading at the
// guess. At a variable bit rate that can cut off most of a song. With no size to go by, it reads to the true end.
void AudioReader::AvoidGuessedLength(const std::filesystem::path& path) {
    auto stream = std::make_unique<std::filebuf>();
    if (!stream->open(path, std::ios::in | std::ios::binary)) return;
    SF_INFO info{};
    SoundFile file = OpenWithoutEnd(*stream, info);
    if (!file || info.frames != SF_COUNT_MAX || info.channels != channels_) return;
    file_ = std::move(file);
    stream_ = std::move(stream);
}

int64_t AudioReader::Read(std::span<float> interleaved) {
    if (!file_) return 0;
    const int64_t frames =
        std::max<int64_t>(0, sf_readf_float(file_.get(), interleaved.data(), std::ssize(interleaved) / channels_));
    for (float& sample : interleaved.first(frames * channels_)) {
        if (!(std::abs(sample) <= LOUDEST_SAMPLE)) sample = 0.0f;
    }
    return frames;
}

bool AudioReader::Seek(int64_t frame) {
    return stream_ ? DecodeUpTo(frame) : sf_seek(file_.get(), frame, SEEK_SET) == frame;
}

bool AudioReader::DecodeUpTo(int64_t frame) {
    constexpr int64_t PIECE_FRAMES = 4096;
    SF_INFO info{};
    file_ = OpenWithoutEnd(*stream_, info);
    if (info.channels != channels_) file_.reset();

    std::vector<float> skipped(PIECE_FRAMES * channels_);
    while (frame > 0) {
        const int64_t frames = Read(std::span(skipped).first(std::min(frame, PIECE_FRAMES) * channels_));
        if (frames == 0) break;
        frame -= frames;
    }
    return file_ && frame == 0;
}

}  // namespace twofold
