/*
 * Cuts a span out of a clip, passes it through 16-bit steps and encodes it in blocks of 512
 * frames, with silence at the end. The coroutine waits a frame whenever the whole percentage
 * changes, so other work goes on during a long song. The file is written in one go after the last
 * block.
 */
#include "audio/AudioclipToOggEncoder.h"

#include <algorithm>
#include <cstdint>

#include "platform/math/Random.h"
#include "platform/media/VorbisEncoder.h"
#include "platform/system/Files.h"

namespace twofold::AudioclipToOggEncoder {
namespace {

constexpr size_t WriteBufferSize = 512;  // frames
constexpr double SILENT_TAIL_SECONDS = 0.3;
constexpr float RescaleFactor = 32767;

// The song goes through 16 bits on its way to the encoder, as a song read from a WAV file would.
float SixteenBit(float sample) {
    // The cast cuts towards zero: 0.5 becomes 16383 and comes back as 16383 / 32768, and 1 comes
    // back as just under 1.
    const auto quantised = static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * RescaleFactor);
    return static_cast<float>(quantised) / (RescaleFactor + 1);
}

std::span<const float> SpanOf(AudioClip& clip, double startTime, double duration) {
    const std::span<const float> samples = clip.Samples();
    const auto indexAt = [&](double seconds) {
        return std::min(static_cast<size_t>(std::max(RoundToInt(seconds * clip.sampleRate()), 0)) * clip.channels(),
                        samples.size());
    };
    // The start index must not pass the end index, which holds because the caller makes the
    // duration at least 0.
    return samples.first(indexAt(startTime + duration)).subspan(indexAt(startTime));
}

}  // namespace

Task<> EncodeToOgg(AudioClipPtr clip, double startTime, double duration, std::filesystem::path outputPath,
                   std::function<void(float)> progressCallback) {
    const std::span<const float> song = SpanOf(*clip, startTime, std::max(duration, 0.0));
    std::vector<float> block(WriteBufferSize * clip->channels());
    if (song.size() < block.size()) throw std::runtime_error("The song is too short to be converted");
    const size_t tail = static_cast<size_t>(clip->sampleRate() * SILENT_TAIL_SECONDS) * clip->channels();
    // The division drops an unfinished block: 192000 samples of 48 kHz stereo and 28800 of silence
    // fill 215 blocks of 1024, and the 640 left over come from the silence.
    const size_t blocks = (song.size() + tail) / block.size();

    VorbisEncoder encoder({.channels = clip->channels(),
                           .sampleRate = clip->sampleRate(),
                           .serialNumber = Random::Shared().Integer(1, std::numeric_limits<int>::max()),
                           .tags = {{"ARTIST", "TEST"}}});
    int lastPercentage = -1;
    // The extra round at the end writes nothing; it is there to report 100 percent.
    for (size_t done = 0; done <= blocks; ++done) {
        const float percent = static_cast<float>(done) / static_cast<float>(blocks) * 100;
        if (std::exchange(lastPercentage, FloorToInt(percent)) != FloorToInt(percent)) {
            progressCallback(percent);
            co_await NextFrame{};
        }
        if (done == blocks) break;
        for (size_t i = 0, at = done * block.size(); i < block.size(); ++i, ++at) {
            block[i] = at < song.size() ? SixteenBit(song[at]) : 0;
        }
        encoder.Write(block);
    }
    Files::Write(outputPath, encoder.Finish());
}

}  // namespace twofold::AudioclipToOggEncoder
