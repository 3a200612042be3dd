/*
 * Keeps a voice's line from mixer frames to clip positions, and renders sound from it. Changes to
 * the line are made under the mixer's lock from BeginChange, which first settles a voice that has
 * run out. A change of pitch or looping re-anchors the line at the next frame to render, so that
 * the position does not jump. For a block, IsDue tells whether the line gives any sound, and
 * MixInto reads the clip along it, applies the gain and adds the result.
 */
#include "platform/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/sound/ClipSampler.h"
#include "platform/sound/Resampler.h"
#include "platform/sound/SampleLanes.h"

namespace twofold {
namespace {

// Times come from level files. Within this range, frame arithmetic on them cannot overflow.
constexpr double FARTHEST_SECONDS = 1e9;

// NaN needs its own test, since clamp would pass it through and rounding it to a frame has no
// defined result. As the farthest time, a NaN start lies some 31 years ahead.
double UsableSeconds(double seconds) {
    return std::isnan(seconds) ? FARTHEST_SECONDS : std::clamp(seconds, -FARTHEST_SECONDS, FARTHEST_SECONDS);
}

// Source frames per output frame: a 44100 Hz clip at pitch 1 in a 48000 Hz mixer steps by 0.91875.
// The positions use the capped step too, so they agree with what is heard.
double StepOf(const AudioClipPtr& clip, float pitch) {
    const double rate = clip ? clip->sampleRate() : Mixer::SAMPLE_RATE_HZ;
    return std::min<double>(pitch * rate / Mixer::SAMPLE_RATE_HZ, ClipSampler::MAX_STEP);
}

// The unsigned cast keeps frames before 0 inside the ring. As 8192 divides 2^64, frame -1 lands in
// slot 8191.
size_t HistoryIndex(int64_t deviceFrame) {
    return static_cast<uint64_t>(deviceFrame) % Voice::HISTORY_FRAMES * Mixer::CHANNELS;
}

}  // namespace

Voice::Voice(Mixer& mixer) : mixer_(mixer) {
    mixer_.Add(*this);
}

Voice::~Voice() {
    mixer_.Remove(*this);
}

void Voice::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    // Done before locking, because For may have to build a filter and the audio thread would wait
    // for it.
    const double step = StepOf(clip, pitch_);
    const Resampler& resampler = Resampler::For(step);

    const auto lock = BeginChange();
    // The old clip leaves through the parameter, to be freed once the lock is released.
    clip_.swap(clip);
    step_ = step;
    resampler_ = &resampler;
    state_ = State::Stopped;
    anchorPosition_ = 0.0;
}

void Voice::Play() {
    const auto lock = BeginChange();
    Begin(nextFrameToRender());
}

void Voice::PlayAt(double clockSeconds) {
    const auto lock = BeginChange();
    Begin(FrameOfClock(clockSeconds));
}

void Voice::MoveStart(double clockSeconds) {
    const auto lock = BeginChange();
    const int64_t frame = FrameOfClock(clockSeconds);
    if (startFrame_ > now()) {
        HoldUntil(frame);
    } else if (frame > nextFrameToRender()) {
        // The position must come from the old line before HoldUntil overwrites it. The clip then
        // waits there and goes on from the same place.
        AnchorAt(nextFrameToRender());
        HoldUntil(frame);
    }
}

void Voice::Pause() {
    const auto lock = BeginChange();
    if (state_ != State::Playing) return;
    // Anchored while still Playing, since in other states PositionAt returns the old anchor.
    AnchorAt(nextFrameToRender());
    state_ = State::Paused;
}

void Voice::Resume() {
    const auto lock = BeginChange();
    // A voice paused ahead of its start keeps that start if it is still to come.
    if (state_ == State::Paused) Begin(std::max(startFrame_, nextFrameToRender()));
}

void Voice::Stop() {
    const auto lock = BeginChange();
    state_ = State::Stopped;
    anchorPosition_ = 0.0;
}

bool Voice::playing() const {
    return state_ == State::Playing && !HasRunOutAt(now());
}

double Voice::time() const {
    if (!clip_) return 0.0;
    const double position = WithinLoop(PositionAt(now()));
    return std::clamp(position, 0.0, static_cast<double>(clip_->frames())) / clip_->sampleRate();
}

void Voice::SetTime(double seconds) {
    if (!clip_) return;
    const auto lock = BeginChange();
    // Otherwise Begin would take the voice for a finished one and discard the time set here.
    if (state_ == State::RanOut) state_ = State::Stopped;
    // Anchored at now(), not at the next frame to render: if rendering is 480 frames ahead, the
    // next block begins 480 steps past `seconds`.
    anchorFrame_ = std::max(startFrame_, now());
    anchorPosition_ = UsableSeconds(seconds) * clip_->sampleRate();
}

void Voice::SetPitch(float pitch) {
    // NaN fails the comparison and becomes 0, which holds the position still.
    pitch = pitch > 0.0f ? std::min(pitch, MAX_PITCH) : 0.0f;
    if (pitch == pitch_) return;
    const double step = StepOf(clip_, pitch);
    const Resampler& resampler = Resampler::For(step);

    const auto lock = BeginChange();
    // The old step must account for the frames already rendered. Without this, going from step 1
    // to 2 after 4800 frames would jump to 9600.
    AnchorAt(nextFrameToRender());
    pitch_ = pitch;
    step_ = step;
    resampler_ = &resampler;
}

void Voice::SetVolume(float volume) {
    volume = Gain::Usable(volume);
    if (volume == gain_.target()) return;
    const auto lock = BeginChange();
    gain_.GlideTo(volume);
    if (startFrame_ >= nextFrameToRender()) gain_.EndGlide();
}

void Voice::SetPriority(int priority) {
    const auto lock = BeginChange();
    priority_ = priority;
}

void Voice::SetLoop(bool loop) {
    const auto lock = BeginChange();
    // Folds the position while the old setting holds. A loop of 1000 frames at position 2500 goes
    // on from 500 instead of being past its end.
    AnchorAt(nextFrameToRender());
    loop_ = loop;
}

void Voice::SetExemptFromPause(bool exempt) {
    const auto lock = BeginChange();
    const int64_t before = nextFrameToRender();
    exempt_ = exempt;
    // The voice changes clocks here. With the device at 9000 and the listener at 7000, becoming
    // exempt moves the line by 2000 frames, so the next frame keeps its position.
    const int64_t shift = nextFrameToRender() - before;
    startFrame_ += shift;
    anchorFrame_ += shift;
}

void Voice::SampleOutput(std::span<float> samples, int channel) {
    std::ranges::fill(samples, 0.0f);
    if (history_.empty()) {
        std::vector<float> history(std::size_t{HISTORY_FRAMES} * Mixer::CHANNELS);
        const auto lock = BeginChange();
        history_.swap(history);
        return;
    }
    // A request longer than the ring keeps zeros in its older part.
    samples = samples.last(std::min<size_t>(samples.size(), HISTORY_FRAMES));
    channel = std::clamp(channel, 0, Mixer::CHANNELS - 1);

    const std::scoped_lock lock(mixer_.mutex_);
    int64_t frame = mixer_.rendered_.device - std::ssize(samples);
    for (float& sample : samples) sample = history_[HistoryIndex(frame++) + channel];
}

// The caller must hold on to the returned lock until its change is complete.
std::unique_lock<std::mutex> Voice::BeginChange() {
    std::unique_lock lock(mixer_.mutex_);
    // Settled first, or a change to the line could bring a finished voice back to life.
    if (state_ == State::Playing && HasRunOutAt(now())) {
        state_ = State::RanOut;
        anchorPosition_ = static_cast<double>(clip_->frames());
    }
    return lock;
}

int64_t Voice::FrameOfClock(double seconds) const {
    // Zero unless the voice is exempt. Clock times count listener frames, so an exempt voice adds
    // the frames by which the device is ahead.
    const int64_t pausedFrames = nextFrameToRender() - mixer_.rendered_.listener;
    return std::llround(UsableSeconds(seconds) * Mixer::SAMPLE_RATE_HZ) + pausedFrames;
}

double Voice::PositionAt(int64_t frame) const {
    if (state_ != State::Playing) return anchorPosition_;
    return anchorPosition_ + static_cast<double>(std::max(frame, startFrame_) - anchorFrame_) * step_;
}

// Negative positions are a lead-in and are not wrapped. A position of exactly one length becomes
// 0.
double Voice::WithinLoop(double position) const {
    const bool repeats = loop_ && clip_ && clip_->frames() > 0 && position > 0.0;
    return repeats ? std::fmod(position, static_cast<double>(clip_->frames())) : position;
}

// Needs a clip, which Playing guarantees: Begin refuses to start without one and SetClip stops the
// voice.
bool Voice::HasRunOutAt(int64_t frame) const {
    return WithinLoop(PositionAt(frame)) >= static_cast<double>(clip_->frames());
}

void Voice::Begin(int64_t frame) {
    if (!clip_) return;
    // A voice that has not yet sounded keeps the time it was given.
    const bool hasSounded = state_ == State::Playing && startFrame_ < nextFrameToRender();
    if (hasSounded || state_ == State::RanOut) anchorPosition_ = 0.0;
    state_ = State::Playing;
    HoldUntil(frame);
    gain_.EndGlide();
}

// The anchor position now belongs to `frame`. If that is 480 frames past at step 1, the voice
// joins in 480 frames further on.
void Voice::HoldUntil(int64_t frame) {
    startFrame_ = anchorFrame_ = frame;
}

void Voice::AnchorAt(int64_t frame) {
    // Computed first, because PositionAt reads the anchorFrame_ replaced below.
    anchorPosition_ = WithinLoop(PositionAt(frame));
    anchorFrame_ = std::max(frame, startFrame_);
}

bool Voice::IsDue(int frames) const {
    const int64_t first = nextFrameToRender();
    if (state_ != State::Playing || startFrame_ >= first + frames) return false;
    if ((mixer_.listenerPaused_ && !exempt_) || gain_.silent() || step_ == 0.0) return false;
    // A block that ends before the clip's first frame is only lead-in and needs no mixing.
    return !HasRunOutAt(first) && PositionAt(first + frames) > 0.0;
}

// Among equals the one with more left to play wins: the song over a hitsound, a new hit over the tail of an old one.
bool Voice::Outranks(const Voice& other) const {
    if (priority_ != other.priority_) return priority_ < other.priority_;
    const auto framesLeft = [](const Voice& voice) {
        if (voice.loop_) return std::numeric_limits<double>::infinity();
        // Counted in output frames, so 48000 source frames at step 2 count as 24000. The step must
        // not be 0, which IsDue rules out.
        return (static_cast<double>(voice.clip_->frames()) - voice.PositionAt(voice.nextFrameToRender())) / voice.step_;
    };
    return framesLeft(*this) > framesLeft(other);
}

// Without these zeros, the ring would return sound from 8192 frames earlier.
void Voice::ClearHistory(int frames) {
    if (history_.empty()) return;
    for (int i = 0; i < frames; ++i) {
        std::fill_n(&history_[HistoryIndex(mixer_.rendered_.device + i)], Mixer::CHANNELS, 0.0f);
    }
}

void Voice::MixInto(std::span<float> block, ClipSampler& sampler) {
    // IsDue must have held for this block, or the wait could exceed its length. A start 100 frames
    // in leaves the first 100 untouched.
    const int64_t wait = std::max<int64_t>(0, startFrame_ - nextFrameToRender());
    block = block.subspan(wait * Mixer::CHANNELS);
    const int frames = static_cast<int>(block.size() / Mixer::CHANNELS);

    const std::span<float> sound =
        sampler.Read({*clip_, *resampler_, PositionAt(nextFrameToRender()), step_, loop_}, frames);
    gain_.Apply(sound);
    size_t sample = 0;
    for (; sample + LANES <= block.size(); sample += LANES) {
        StoreLanes(LoadLanes(&block[sample]) + LoadLanes(&sound[sample]), &block[sample]);
    }
    // Takes the samples that do not fill a register: 202 samples leave 2.
    for (; sample < block.size(); ++sample) block[sample] += sound[sample];

    if (history_.empty()) return;
    for (int i = 0; i < frames; ++i) {
        std::copy_n(&sound[static_cast<std::size_t>(i) * Mixer::CHANNELS], Mixer::CHANNELS,
                    &history_[HistoryIndex(mixer_.rendered_.device + wait + i)]);
    }
}

}  // namespace twofold
