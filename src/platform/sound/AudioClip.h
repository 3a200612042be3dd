// A piece of sound that any number of sources can play. ClipLoading.h makes clips from files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace twofold {

class AudioClip {
public:
    struct Format {
        int channels = 2;
        int sampleRate = 48000;
    };

    // Both run on the audio thread, so they must be quick and must not throw.
    struct StreamCallbacks {
        // Writes the next interleaved samples. What it leaves unwritten is silence.
        std::function<void(std::span<float> interleaved)> read;
        // Moves the place of the next read.
        std::function<void(int64_t frame)> setPosition;
    };

    // These throw std::invalid_argument for a format without channels or rate.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, Format format, std::vector<float> interleaved);
    static std::shared_ptr<AudioClip> Streamed(std::string name, Format format, int64_t frames,
                                               StreamCallbacks callbacks);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    virtual ~AudioClip() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int channels() const { return format_.channels; }
    int sampleRate() const { return format_.sampleRate; }
    int64_t frames() const { return frames_; }

    // In seconds.
    double length() const { return static_cast<double>(frames_) / format_.sampleRate; }

    // All samples, interleaved; none for a streamed clip. Waits for a clip that is still being decoded.
    virtual std::span<const float> Samples() = 0;

    // For the mixer: the interleaved samples of up to `count` frames from `first`, which lie within the clip.
    // Returns nothing when they are not to be had yet. Valid until the next call.
    virtual std::span<const float> Fetch(int64_t first, int64_t count) = 0;

protected:
    AudioClip(std::string name, Format format, int64_t frames);

private:
    std::string name_;
    Format format_;
    int64_t frames_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace twofold
