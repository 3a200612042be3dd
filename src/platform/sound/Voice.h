// One playing of a clip in a mixer. Scenes use it through AudioSource.
//
// A voice has no read cursor. It is a straight line from the audio clock to a position in its clip, and the mixer plays
// whatever that line says is due. So nothing drifts, a start or seek that reaches the audio thread late is still in
// time, and the main thread can tell the position without asking.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound/AudioClip.h"
#include "platform/sound/Loudness.h"
#include "platform/sound/Mixer.h"

namespace twofold {

class ClipSampler;
class Resampler;

class Voice {
public:
    static constexpr int DEFAULT_PRIORITY = 128;
    static constexpr float MAX_PITCH = 32.0f;
    static constexpr int HISTORY_FRAMES = 8192;

    explicit Voice(Mixer& mixer = Mixer::Get());
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Another clip stops the voice.
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip);

    // Playing begins at the time that was set or paused at, otherwise at the beginning. Without a clip nothing happens.
    void Play();

    // Starts on the sample nearest to `clockSeconds`. For a time already past, it joins in where it would be by now.
    void PlayAt(double clockSeconds);

    // Moves a start that is still to come. A voice that has started waits for a future time and ignores a past one.
    void MoveStart(double clockSeconds);

    void Pause();
    void Resume();
    void Stop();

    // True from the moment of scheduling, and also while the listener is paused.
    bool playing() const;

    // Seconds into the clip: 0 after Stop, its length once it has run out.
    double time() const;

    // A waiting voice keeps its start; a running one is at `seconds` as of this frame's clock. A negative time is
    // silence that leads up to the clip.
    void SetTime(double seconds);

    // The rate of playing, from 0 to MAX_PITCH.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    // 1 leaves the clip as it is; more amplifies.
    float volume() const { return gain_.target(); }
    void SetVolume(float volume);

    // Lower numbers are kept when too many voices sound at once.
    int priority() const { return priority_; }
    void SetPriority(int priority);

    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    bool exemptFromPause() const { return exempt_; }
    void SetExemptFromPause(bool exempt);

    // The latest frames of one channel, oldest first, after the voice's volume; at most HISTORY_FRAMES of them.
    // Recording begins with the first call, which therefore gives silence.
    void SampleOutput(std::span<float> samples, int channel = 0);

private:
    friend class Mixer;

    enum class State { Stopped, Playing, Paused, RanOut };

    // Takes the mixer's lock for a change to anything that the audio thread reads.
    std::unique_lock<std::mutex> BeginChange();

    int64_t FrameOf(Mixer::Moment moment) const { return exempt_ ? moment.device : moment.listener; }
    int64_t now() const { return FrameOf(mixer_.now_); }
    int64_t nextFrameToRender() const { return FrameOf(mixer_.rendered_); }
    int64_t FrameOfClock(double seconds) const;

    double PositionAt(int64_t frame) const;
    double WithinLoop(double position) const;
    bool HasRunOutAt(int64_t frame) const;
    void Begin(int64_t frame);
    void HoldUntil(int64_t frame);
    void AnchorAt(int64_t frame);

    // The audio thread's side. Each concerns the next block of the mixer.
    bool IsDue(int frames) const;
    bool Outranks(const Voice& other) const;
    void ClearHistory(int frames);
    void MixInto(std::span<float> block, ClipSampler& sampler);

    Mixer& mixer_;
    Voice* previous_ = nullptr;
    Voice* next_ = nullptr;

    AudioClipPtr clip_;
    const Resampler* resampler_ = nullptr;
    State state_ = State::Stopped;

    // The line: nothing sounds before startFrame_, and at anchorFrame_ the clip is at anchorPosition_.
    int64_t startFrame_ = 0;
    int64_t anchorFrame_ = 0;
    double anchorPosition_ = 0.0;
    double step_ = 1.0;

    Gain gain_;
    float pitch_ = 1.0f;
    int priority_ = DEFAULT_PRIORITY;
    bool loop_ = false;
    bool exempt_ = false;
    std::vector<float> history_;  // A stereo ring, indexed by the device's frame.
};

}  // namespace twofold
