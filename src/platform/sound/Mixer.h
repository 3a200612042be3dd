// Mixes every playing voice into the device's buffers, and keeps the audio clock and the listener's settings.
//
// Render may run on an audio thread; everything else belongs to the main thread. The two share one lock, which the main
// thread holds only to assign or copy values: never while it allocates, frees, decodes or waits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "platform/sound/AudioClock.h"

namespace twofold {

class Voice;

class Mixer {
public:
    static constexpr int SAMPLE_RATE_HZ = 48000;
    static constexpr int CHANNELS = 2;

    // Beyond this many at once, the least important voices run on unheard. Those waiting for their start do not count.
    static constexpr int MAX_AUDIBLE_VOICES = 64;

    // Changes a piece of the mix in place, on the audio thread. `seconds` is the audio clock at its first frame.
    using Filter = std::function<void(std::span<float> interleavedStereo, double seconds)>;

    static Mixer& Get();

    Mixer();
    ~Mixer();

    // Fills a buffer of any size with the next frames. Neither allocates nor frees.
    void Render(std::span<float> interleavedStereo);

    // On for a device that renders in step with the wall clock: the audio clock is then interpolated between buffers.
    // Off, it is exactly the count of rendered frames.
    void SetRealTime(bool realTime);

    // Reads the audio clock for the frame that begins.
    void BeginFrame();

    // The audio clock in seconds. It never runs backwards and stands still while the listener is paused. It keeps one
    // value through a frame, so that a seek and the times worked out around it agree to the sample.
    double clock() const { return static_cast<double>(now_.listener) / SAMPLE_RATE_HZ; }

    // Holds the clock and every sound that is not exempt.
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused);

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    // Filters run in the order added, before the listener's volume, and rest while the listener is paused.
    // A filter stays where it is until it is removed; it is not running once RemoveFilter has returned.
    void AddFilter(const Filter& filter);
    void RemoveFilter(const Filter& filter);

private:
    friend class Voice;
    struct Workspace;

    // One moment on both time lines, in frames: the device's, and the listener's, which leaves out the pauses.
    struct Moment {
        int64_t device = 0;
        int64_t listener = 0;
    };

    void Add(Voice& voice);
    void Remove(Voice& voice);

    void RenderBlock(std::span<float> interleavedStereo);
    std::span<Voice*> ChooseAudibleVoices(int frames);

    std::mutex mutex_;
    std::unique_ptr<Workspace> workspace_;
    Voice* firstVoice_ = nullptr;
    AudioClock interpolation_{SAMPLE_RATE_HZ};
    Moment rendered_;
    Moment now_;
    bool realTime_ = false;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1.0f;
};

}  // namespace twofold
