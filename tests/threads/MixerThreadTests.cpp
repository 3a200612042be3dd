// The mixer as the real device runs it: Render on a thread of its own, every call the game makes on this one. Built
// with ThreadSanitizer (`./check --thread`), any race between the two fails the test; elsewhere it still shows that
// the sound stays whole while everything changes under it.
#include <atomic>
#include <cmath>
#include <deque>
#include <list>
#include <memory>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "platform/media/WavWriter.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/ClipLoading.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Voice.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

constexpr int DEVICE_BUFFER_FRAMES = 384;
constexpr int GAME_FRAMES = 3000;
constexpr int MOST_VOICES = 40;
constexpr int MOST_CLIPS = 12;
constexpr int MOST_FILTERS = 4;

std::vector<float> Tone(double hertz, int frames, int channels) {
    std::vector<float> samples;
    for (int frame = 0; frame < frames; ++frame) {
        const auto value = static_cast<float>(0.3 * std::sin(hertz * frame / Mixer::SAMPLE_RATE_HZ));
        // Every channel of a frame gets the same value, so the result is interleaved and holds
        // frames times channels samples.
        samples.insert(samples.end(), channels, value);
    }
    return samples;
}

// What SDL's callback does, as fast as it can, so that the two threads meet as often as possible.
class AudioThread {
public:
    // The thread starts while the object is still being constructed, so it may touch only members
    // that are declared before it.
    explicit AudioThread(Mixer& mixer)
        : thread_([this, &mixer](const std::stop_token& stop) {
              std::vector<float> buffer(std::size_t{DEVICE_BUFFER_FRAMES} * Mixer::CHANNELS);
              while (!stop.stop_requested()) {
                  mixer.Render(buffer);
                  for (const float sample : buffer) {
                      // The flag is never cleared, so one bad sample anywhere in the run is
                      // enough. NaN needs the isfinite test, as it compares false with 1.0.
                      if (!std::isfinite(sample) || std::abs(sample) > 1.0f) broken_ = true;
                  }
                  ++buffers_;
              }
          }) {}

    int buffers() const { return buffers_; }
    bool broken() const { return broken_; }

    void WaitForBuffers(int count) const {
        // A buffer is counted once it has been rendered and checked. From 7, a count of 2 waits
        // for 9: the eighth may already have been under way at the call, but the ninth surely
        // began after it.
        for (const int until = buffers_ + count; buffers_ < until;) std::this_thread::yield();
    }

private:
    std::atomic<int> buffers_ = 0;
    std::atomic<bool> broken_ = false;
    // Declared last, so it is destroyed first: its destructor asks for a stop and joins while the
    // counters still exist.
    std::jthread thread_;
};

// A stream as a song's decoder gives it: its position and reads happen on the audio thread.
AudioClipPtr StreamedTone(const std::shared_ptr<std::atomic<int64_t>>& position) {
    // Three seconds of stereo. Both callbacks share the position, which counts frames, hence the
    // samples read are halved. It is atomic so that it can be used from either thread.
    return AudioClip::Streamed("stream", {.channels = 2}, int64_t{Mixer::SAMPLE_RATE_HZ} * 3,
                               {.read =
                                    [position](std::span<float> samples) {
                                        for (float& sample : samples) sample = 0.1f;
                                        *position += std::ssize(samples) / 2;
                                    },
                                .setPosition = [position](int64_t frame) { *position = frame; }});
}

// The game's side: everything it does to sounds, in a random order.
class Game {
public:
    explicit Game(Mixer& mixer) : mixer_(mixer) {
        song_ = Home() / "song.wav";
        // 88200 stereo frames at 44100 Hz make a two-second file, written before any clip opens
        // it.
        WavWriter(song_, 2, 44100).Write(Tone(3000, 44100 * 2, 2));
    }

    ~Game() {
        // Runs while the audio thread is still rendering. The filters must leave the mixer here,
        // because the list that owns them is destroyed right after this body.
        voices_.clear();
        for (const Mixer::Filter& filter : filters_) mixer_.RemoveFilter(filter);
    }

    void Frame() {
        mixer_.BeginFrame();
        const int actions = Below(4);
        for (int i = 0; i < actions; ++i) Act();
    }

private:
    // Gives 0 to count - 1. The count must be at least 1, which is why callers test for an empty
    // container first.
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    Voice& SomeVoice() {
        // The first call always makes a voice. Later ones do so one time in eight until there are
        // 40; otherwise an existing voice is picked, so voices collect many changes.
        if (voices_.empty() || (voices_.size() < MOST_VOICES && Below(8) == 0)) {
            voices_.push_back(std::make_unique<Voice>(mixer_));
            voices_.back()->SetClip(SomeClip());
        }
        return *voices_[Below(static_cast<int>(voices_.size()))];
    }

    AudioClipPtr SomeClip() {
        // Clips are reused, so several voices may play the same one at once. Below the limit of
        // 12, one call in four adds another.
        if (clips_.empty() || (clips_.size() < MOST_CLIPS && Below(4) == 0)) clips_.push_back(NewClip());
        return clips_[Below(static_cast<int>(clips_.size()))];
    }

    AudioClipPtr NewClip() {
        // A quarter of the clips are streamed, a quarter are opened progressively from the file,
        // and half are tones in memory.
        switch (Below(4)) {
            case 0: return StreamedTone(std::make_shared<std::atomic<int64_t>>(0));
            case 1: return ClipLoading::OpenProgressively(song_);
            default:
                const int channels = 1 + Below(2);
                return AudioClip::FromSamples("tone", {.channels = channels, .sampleRate = Below(2) ? 48000 : 22050},
                                              Tone(Between(200, 4000), 200 + Below(20000), channels));
        }
    }

    void Act() {
        // Of the numbers 0 to 21, only 21 reaches the default, a pause of under 300 microseconds
        // that shifts the timing between the threads.
        switch (Below(22)) {
            case 0: return SomeVoice().Play();
            // The time may lie half a second behind the clock as well as ahead of it.
            case 1: return SomeVoice().PlayAt(mixer_.clock() + Between(-0.5, 0.5));
            case 2: return SomeVoice().MoveStart(mixer_.clock() + Between(-0.1, 0.3));
            case 3: return SomeVoice().Pause();
            case 4: return SomeVoice().Resume();
            case 5: return SomeVoice().Stop();
            // Reaches outside the clip on both sides: below zero, and past the end of any tone,
            // since the longest, 20199 frames at 22050 Hz, lasts about 0.92 seconds.
            case 6: return SomeVoice().SetTime(Between(-0.2, 2));
            case 7: return SomeVoice().SetPitch(static_cast<float>(Between(0, 3)));
            case 8: return SomeVoice().SetVolume(static_cast<float>(Between(0, 1.5)));
            case 9: return SomeVoice().SetPriority(Below(256));
            case 10: return SomeVoice().SetLoop(Below(2) == 0);
            case 11: return SomeVoice().SetExemptFromPause(Below(2) == 0);
            case 12: return SomeVoice().SetClip(SomeClip());
            case 13: {
                std::vector<float> heard(256);
                return SomeVoice().SampleOutput(heard, Below(2));
            }
            case 14: return ReadTheVoice(SomeVoice());
            case 15: return mixer_.SetListenerPaused(Below(3) == 0);
            case 16: return mixer_.SetListenerVolume(static_cast<float>(Between(0, 1)));
            case 17: return AddFilter();
            case 18: return RemoveFilter();
            // Destroys a voice that may be sounding at that moment. Both arms are void so that the
            // case can return the expression.
            case 19: return voices_.empty() ? void() : (void)voices_.erase(voices_.begin() + Below(voices_.size()));
            // Drops the list's pointer, though a voice given this clip earlier may still be
            // playing it.
            case 20: return clips_.empty() ? void() : (void)clips_.erase(clips_.begin() + Below(clips_.size()));
            default: return std::this_thread::sleep_for(std::chrono::microseconds(Below(300)));
        }
    }

    void ReadTheVoice(const Voice& voice) {
        // The sum only gives the reads a use; no test looks at it.
        seen_ += voice.playing() + voice.time() + voice.pitch() + voice.volume() + voice.loop();
    }

    void AddFilter() {
        if (filters_.size() >= MOST_FILTERS) return;
        const float gain = static_cast<float>(Between(0.5, 1));
        // The mixer is handed the element itself, and a list keeps its address steady while other
        // filters come and go. The gain is captured by value because the filter outlives this
        // call.
        filters_.emplace_back([gain](std::span<float> samples, double) {
            for (float& sample : samples) sample *= gain;
        });
        mixer_.AddFilter(filters_.back());
    }

    // A filter may be destroyed once it has been removed.
    void RemoveFilter() {
        if (filters_.empty()) return;
        auto filter = std::next(filters_.begin(), Below(static_cast<int>(filters_.size())));
        mixer_.RemoveFilter(*filter);
        filters_.erase(filter);
    }

    Mixer& mixer_;
    // The fixed seed repeats the same draws each run, but how the threads interleave still varies.
    std::mt19937 random_{7};
    std::filesystem::path song_;
    std::vector<AudioClipPtr> clips_;
    std::deque<std::unique_ptr<Voice>> voices_;
    std::list<Mixer::Filter> filters_;
    double seen_ = 0;
};

TEST(MixerOnAudioThread, TakesEverythingTheGameDoesToSoundsWhileItRenders) {
    Mixer mixer;
    mixer.SetRealTime(true);
    // Declared after the mixer, so its thread is joined before the mixer is destroyed.
    AudioThread device(mixer);
    {
        // The inner scope ends the game while the device still renders, so the teardown is tested
        // too.
        Game game(mixer);
        for (int frame = 0; frame < GAME_FRAMES; ++frame) {
            game.Frame();
            // Keeps the game from finishing before the audio thread has had a turn.
            if (frame % 50 == 0) device.WaitForBuffers(1);
        }
    }
    device.WaitForBuffers(2);
    EXPECT_FALSE(device.broken());
    // Frames 0, 50 and so on to 2950 make 60 waits of at least one buffer, and the last wait adds
    // two: at least 62, above the limit of 60.
    EXPECT_GT(device.buffers(), GAME_FRAMES / 50);
    EXPECT_GT(mixer.clock(), 0);
}

}  // namespace
}  // namespace twofold::test
