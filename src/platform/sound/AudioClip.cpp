/*
 * Gives sound clips one interface over two kinds of storage: samples held in memory, and a stream
 * read through callbacks into a small window. Positions and counts are in frames, and the buffers
 * hold interleaved samples, so offsets are multiplied by the channel count. Fetch on a stream may
 * return fewer frames than asked for.
 */
#include "platform/sound/AudioClip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/sound/Resampler.h"

namespace twofold {
namespace {

class MemoryClip final : public AudioClip {
public:
    // The divisor is at least 1, so that zero channels reach the base constructor's check instead
    // of dividing by zero. Nine samples in two channels count as 4 frames.
    MemoryClip(std::string name, Format format, std::vector<float> samples)
        : AudioClip(std::move(name), format, std::ssize(samples) / std::max(format.channels, 1)),
          samples_(std::move(samples)) {}

    std::span<const float> Samples() override { return samples_; }

    std::span<const float> Fetch(int64_t first, int64_t count) override {
        // In stereo, 4 frames from frame 10 are 8 samples from sample 20.
        return Samples().subspan(first * channels(), count * channels());
    }

private:
    std::vector<float> samples_;
};

// Holds a sliding window of the stream. The resampler looks back a little with every block, and the window keeps that
// much, so that steady playing reads the stream straight through.
class StreamedClip final : public AudioClip {
public:
    StreamedClip(std::string name, Format format, int64_t frames, StreamCallbacks callbacks)
        : AudioClip(std::move(name), format, frames),
          callbacks_(std::move(callbacks)),
          window_((KEPT_FRAMES + READ_FRAMES) * channels()) {}

    std::span<const float> Samples() override { return {}; }

    // The result points into the window, so a later call may overwrite it. It is empty at the end
    // of the clip.
    std::span<const float> Fetch(int64_t first, int64_t count) override {
        // A position equal to end_ continues the stream, so it needs no seek.
        if (first < begin_ || first > end_) {
            callbacks_.setPosition(first);
            begin_ = end_ = first;
        }
        if (first == end_) ReadOn();
        return Window(first, std::min(count, end_ - first));
    }

private:
    static constexpr int64_t KEPT_FRAMES = Resampler::MAX_TAPS;
    static constexpr int64_t READ_FRAMES = 1024;

    std::span<float> Window(int64_t first, int64_t count) {
        return std::span(window_).subspan((first - begin_) * channels(), count * channels());
    }

    void ReadOn() {
        // Leaves at most KEPT_FRAMES in the window, so another READ_FRAMES fit. The source lies
        // behind the destination, which lets a forward copy cope with overlap.
        if (end_ - begin_ > KEPT_FRAMES) {
            std::ranges::copy(Window(end_ - KEPT_FRAMES, KEPT_FRAMES), window_.begin());
            begin_ = end_ - KEPT_FRAMES;
        }
        const int64_t count = std::min(READ_FRAMES, frames() - end_);
        const std::span<float> fresh = Window(end_, count);
        // Whatever the callback leaves unwritten plays as silence.
        std::ranges::fill(fresh, 0.0f);
        callbacks_.read(fresh);
        end_ += count;
    }

    StreamCallbacks callbacks_;
    std::vector<float> window_;
    int64_t begin_ = 0;
    int64_t end_ = 0;
};

}  // namespace

AudioClip::AudioClip(std::string name, Format format, int64_t frames)
    : name_(std::move(name)), format_(format), frames_(frames) {
    // Runs before the derived members are built, so StreamedClip never sizes its window from a bad
    // channel count.
    if (format.channels < 1 || format.sampleRate < 1 || frames < 0) {
        throw std::invalid_argument(fmt::format("The clip {} cannot have {} frames of {} channels at {} Hz", name_,
                                                frames, format.channels, format.sampleRate));
    }
}

AudioClipPtr AudioClip::FromSamples(std::string name, Format format, std::vector<float> interleaved) {
    return std::make_shared<MemoryClip>(std::move(name), format, std::move(interleaved));
}

AudioClipPtr AudioClip::Streamed(std::string name, Format format, int64_t frames, StreamCallbacks callbacks) {
    return std::make_shared<StreamedClip>(std::move(name), format, frames, std::move(callbacks));
}

}  // namespace twofold
