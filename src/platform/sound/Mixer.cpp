/*
 * Renders the mix in short blocks: the audible voices are chosen and added up, then filters,
 * listener volume and limiter work on the sum. Each block advances the rendered counts, from which
 * BeginFrame derives the time that the main thread sees. One mutex guards the list of voices, the
 * filters and the counts between the two threads.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/sound/ClipSampler.h"
#include "platform/sound/Loudness.h"
#include "platform/sound/Voice.h"

namespace twofold {
namespace {

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

struct Mixer::Workspace {
    ClipSampler sampler;
    std::array<Voice*, MAX_AUDIBLE_VOICES> audible{};
    std::vector<const Filter*> filters;
    Gain listenerGain;
    Limiter limiter;
};

Mixer& Mixer::Get() {
    // Never destroyed: voices and the audio thread may outlive any static.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

Mixer::Mixer() : workspace_(std::make_unique<Workspace>()) {}

Mixer::~Mixer() = default;

void Mixer::Render(std::span<float> interleavedStereo) {
    std::ranges::fill(interleavedStereo, 0.0f);
    // Notes the buffer's first frame, so it must run before the blocks below advance the count.
    if (const std::scoped_lock lock(mutex_); realTime_) interpolation_.OnBuffer(MonotonicSeconds(), rendered_.device);

    // The lock is taken block by block, so that the main thread never waits for a whole buffer.
    while (interleavedStereo.size() >= CHANNELS) {
        // A buffer of 600 frames is rendered as 256, 256 and 88.
        const size_t frames = std::min<size_t>(interleavedStereo.size() / CHANNELS, ClipSampler::MAX_FRAMES);
        RenderBlock(interleavedStereo.first(frames * CHANNELS));
        interleavedStereo = interleavedStereo.subspan(frames * CHANNELS);
    }
}

void Mixer::SetRealTime(bool realTime) {
    const std::scoped_lock lock(mutex_);
    realTime_ = realTime;
}

void Mixer::BeginFrame() {
    const std::scoped_lock lock(mutex_);
    const int64_t due = realTime_ ? static_cast<int64_t>(interpolation_.FrameAt(MonotonicSeconds())) : rendered_.device;
    // Time neither steps back when the estimate does nor passes what has been rendered.
    now_.device = std::clamp(due, now_.device, rendered_.device);
    if (listenerPaused_) return;
    // The difference between the counts is the total time paused. With 96000 device and 48000
    // listener frames rendered, device time 95000 is listener time 47000.
    const int64_t pausedFrames = rendered_.device - rendered_.listener;
    now_.listener = std::max(now_.listener, now_.device - pausedFrames);
}

void Mixer::SetListenerPaused(bool paused) {
    const std::scoped_lock lock(mutex_);
    listenerPaused_ = paused;
}

void Mixer::SetListenerVolume(float volume) {
    volume = Gain::Usable(volume);
    // Setting the same volume every frame thus neither takes the lock nor restarts the glide.
    if (volume == listenerVolume_) return;
    listenerVolume_ = volume;
    const std::scoped_lock lock(mutex_);
    workspace_->listenerGain.GlideTo(volume);
}

void Mixer::AddFilter(const Filter& filter) {
    // The longer list is built before the lock is taken, and the old one, declared ahead of the
    // lock, is freed after its release.
    std::vector<const Filter*> filters = workspace_->filters;
    filters.push_back(&filter);
    const std::scoped_lock lock(mutex_);
    workspace_->filters.swap(filters);
}

void Mixer::RemoveFilter(const Filter& filter) {
    const std::scoped_lock lock(mutex_);
    // The lock waits for a block in progress, so the filter is no longer running afterwards.
    std::erase(workspace_->filters, &filter);
}

// Voices carry their own links, so adding one allocates nothing. The newest comes first.
void Mixer::Add(Voice& voice) {
    const std::scoped_lock lock(mutex_);
    voice.next_ = std::exchange(firstVoice_, &voice);
    if (voice.next_) voice.next_->previous_ = &voice;
}

void Mixer::Remove(Voice& voice) {
    const std::scoped_lock lock(mutex_);
    (voice.previous_ ? voice.previous_->next_ : firstVoice_) = voice.next_;
    if (voice.next_) voice.next_->previous_ = voice.previous_;
}

void Mixer::RenderBlock(std::span<float> interleavedStereo) {
    const std::scoped_lock lock(mutex_);
    const int frames = static_cast<int>(interleavedStereo.size() / CHANNELS);
    for (Voice* voice : ChooseAudibleVoices(frames)) voice->MixInto(interleavedStereo, workspace_->sampler);

    // A pause stops the filters and the listener's count, while the device's count runs on.
    if (!listenerPaused_) {
        const double seconds = static_cast<double>(rendered_.listener) / SAMPLE_RATE_HZ;
        for (const Filter* filter : workspace_->filters) (*filter)(interleavedStereo, seconds);
        rendered_.listener += frames;
    }
    rendered_.device += frames;

    // The limiter comes last, because filters and volume can push the mix past full scale.
    workspace_->listenerGain.Apply(interleavedStereo);
    workspace_->limiter.Apply(interleavedStereo);
}

std::span<Voice*> Mixer::ChooseAudibleVoices(int frames) {
    // A heap with the least important voice on top, ready to be pushed out.
    const auto outranks = [](const Voice* a, const Voice* b) { return a->Outranks(*b); };
    auto& audible = workspace_->audible;
    auto end = audible.begin();
    for (Voice* voice = firstVoice_; voice; voice = voice->next_) {
        // Comes before the checks, so that voices which are not due or not chosen are cleared as
        // well.
        voice->ClearHistory(frames);
        if (!voice->IsDue(frames)) continue;
        // When all places are taken, a voice must outrank the least important one. pop_heap moves
        // that one to the last place, where the newcomer overwrites it.
        if (end == audible.end()) {
            if (!outranks(voice, audible.front())) continue;
            std::pop_heap(audible.begin(), end--, outranks);
        }
        *end++ = voice;
        std::push_heap(audible.begin(), end, outranks);
    }
    return {audible.begin(), end};
}

}  // namespace twofold
