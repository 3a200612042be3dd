/*
 * Collects the clip frames that a block needs into separate left and right buffers, then
 * interleaves them into the output, either directly or through the resampler. Gather deals with
 * silence, looping and clips that deliver in pieces, and Split with the channel layout. The
 * buffers are allocated once, in the constructor, and overwritten by each Read.
 */
#include "platform/sound/ClipSampler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/sound/AudioClip.h"
#include "platform/sound/Resampler.h"
#include "platform/sound/SampleLanes.h"

namespace twofold {

// Enough for the largest request: 256 frames at step 64, plus the filter's taps. Read relies on
// its caller to stay within MAX_FRAMES and MAX_STEP.
ClipSampler::ClipSampler()
    : left_(std::size_t{MAX_FRAMES} * MAX_STEP + Resampler::MAX_TAPS),
      right_(left_.size()),
      output_(std::size_t{MAX_FRAMES} * 2) {}

std::span<float> ClipSampler::Read(const Reading& reading, int frames) {
    const std::span<float> output = std::span(output_).first(static_cast<std::size_t>(frames) * 2);
    // Rounds down even before the clip's start: -0.25 becomes frame -1 and fraction 0.75, so the
    // fraction is never negative.
    const auto whole = static_cast<int64_t>(std::floor(reading.position));
    const double fraction = reading.position - static_cast<double>(whole);

    if (reading.step == 1.0 && fraction == 0.0) {
        Gather(reading, whole, frames);
        for (std::size_t i = 0; i < output.size() / 2; ++i) {
            output[2 * i] = left_[i];
            output[2 * i + 1] = right_[i];
        }
    } else {
        const Resampler& resampler = reading.resampler;
        // How far the last output frame starts beyond the first. Four frames at step 1.5 from
        // fraction 0.5 advance 5, so 24 taps need 29 clip frames.
        const auto advance = static_cast<int64_t>(fraction + (frames - 1) * reading.step);
        Gather(reading, whole - resampler.framesBefore(), advance + resampler.taps());
        resampler.Run(left_.data(), right_.data(), fraction, reading.step, output);
    }
    return output;
}

void ClipSampler::Gather(const Reading& reading, int64_t first, int64_t count) {
    // Gather may return early at the clip's end or when a fetch gives nothing; the rest is then
    // already silence.
    std::fill_n(left_.begin(), count, 0.0f);
    std::fill_n(right_.begin(), count, 0.0f);

    AudioClip& clip = reading.clip;
    // Skips what lies before the clip, which stays silent even when it loops.
    int64_t done = std::max<int64_t>(0, -first);
    while (done < count) {
        const int64_t frame = reading.loop ? (first + done) % clip.frames() : first + done;
        if (frame >= clip.frames()) return;
        // A fetch stops at the clip's end, and a loop goes on from frame 0 in the next pass.
        const std::span<const float> piece = clip.Fetch(frame, std::min(count - done, clip.frames() - frame));
        if (piece.empty()) return;
        Split(piece, clip.channels(), done);
        done += std::ssize(piece) / clip.channels();
    }
}

void ClipSampler::Split(std::span<const float> interleaved, int channels, int64_t offset) {
    float* left = left_.data() + offset;
    float* right = right_.data() + offset;
    const int64_t frames = std::ssize(interleaved) / channels;
    if (channels == 1) {
        std::copy_n(interleaved.data(), frames, left);
        std::copy_n(interleaved.data(), frames, right);
        return;
    }
    if (channels == 2) {
        // Eight samples L R L R... are split at a time into four left and four right; the loop
        // below takes the remainder.
        int64_t i = 0;
        for (; i + LANES <= frames; i += LANES) {
            const Lanes first = LoadLanes(&interleaved[2 * i]);
            const Lanes second = LoadLanes(&interleaved[2 * i + LANES]);
            StoreLanes(__builtin_shufflevector(first, second, 0, 2, 4, 6), left + i);
            StoreLanes(__builtin_shufflevector(first, second, 1, 3, 5, 7), right + i);
        }
        for (; i < frames; ++i) {
            left[i] = interleaved[i * channels];
            right[i] = interleaved[i * channels + channels - 1];
        }
        return;
    }
    // File formats disagree on the order of surround channels; folding all to the middle loses none of them.
    const float scale = 2.0f / static_cast<float>(channels);
    for (int64_t i = 0; i < frames; ++i) {
        const std::span<const float> frame = interleaved.subspan(i * channels, channels);
        left[i] = right[i] = std::accumulate(frame.begin(), frame.end(), 0.0f) * scale;
    }
}

}  // namespace twofold
