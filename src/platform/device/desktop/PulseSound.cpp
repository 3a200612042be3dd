#include "platform/device/desktop/PulseSound.h"

#include <array>
#include <chrono>

#include <pulse/pulseaudio.h>

#include "platform/device/desktop/ServerConnection.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SilentOutput.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

constexpr std::size_t BLOCK_BYTES = std::size_t{OUTPUT_BUFFER_FRAMES} * Mixer::CHANNELS * sizeof(float);
// Less and the server runs dry whenever the machine is busy. Calibration absorbs a little more delay; it cannot absorb
// drop-outs.
constexpr std::chrono::milliseconds LATENCY{20};
// The calibration is chosen at start-up, on the output in use. A server that takes longer is not waited for, since
// the game must draw whatever the server does.
constexpr std::chrono::milliseconds FIRST_SOUND_PATIENCE{500};

void Forget(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

pa_usec_t Microseconds(std::chrono::milliseconds time) {
    return static_cast<pa_usec_t>(std::chrono::microseconds(time).count());
}

const pa_sample_spec FORMAT{PA_SAMPLE_FLOAT32NE, Mixer::SAMPLE_RATE_HZ, Mixer::CHANNELS};

}  // namespace

std::unique_ptr<PulseSound> PulseSound::Connect(Joining joining) {
    if (!SoundServerIsThere()) return nullptr;
    std::unique_ptr<PulseSound> sound(new PulseSound);
    if (!sound->Start(joining)) return nullptr;
    sound->ReportLosses();
    return sound;
}

PulseSound::PulseSound() : loop_(pa_threaded_mainloop_new()) {}

// A connection that fails, or a server that never answers, leaves the silent thread playing and the retries asking.
bool PulseSound::Start(Joining joining) {
    if (!loop_) return false;
    Mixer::Get().SetRealTime(true);
    silentOutput_ = std::jthread(PlaySilently);
    lossCounted_ = joining == Joining::AfterSilence;
    pa_threaded_mainloop_lock(loop_);
    Reconnect();
    pa_threaded_mainloop_unlock(loop_);
    if (pa_threaded_mainloop_start(loop_) < 0) return false;

    if (joining == Joining::AtStart) {
        std::unique_lock lock(mutex_);
        settledChanged_.wait_for(lock, FIRST_SOUND_PATIENCE, [this] { return settled_; });
    }
    return true;
}

PulseSound::~PulseSound() {
    if (!loop_) return;
    pa_threaded_mainloop_stop(loop_);
    silentOutput_ = {};
    DropStream();
    if (retry_) pa_threaded_mainloop_get_api(loop_)->time_free(retry_);
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_free(loop_);
}

void PulseSound::ReportLosses() {
    const int losses = losses_.load();
    if (losses == reported_) return;
    reported_ = losses;
    Log::Warning("There is no sound device: playing silently");
}

// The server's thread, or the owner before it runs, from here on.

void PulseSound::Reconnect() {
    if (!retry_) retry_ = StartRetry<&PulseSound::OnRetry>(loop_, *this);
    if (context_) pa_context_unref(context_);
    // A connection that fails is a loss, told through its state.
    if (!ConnectToServer<&PulseSound::OnContextState, &PulseSound::TryToPlay>(loop_, *this, context_)) Lose();
}

void PulseSound::OnContextState() {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) Lose();
    if (state != PA_CONTEXT_READY) return;

    const auto changes = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER);
    Forget(pa_context_subscribe(context_, changes, nullptr, nullptr));
    TryToPlay();
}

// The server tells of every change, but a server that went away can only be asked again.
void PulseSound::OnRetry() {
    const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) Reconnect();
    TryToPlay();
    RestartRetry(loop_, retry_);
}

void PulseSound::TryToPlay() {
    if (stream_ || !context_ || pa_context_get_state(context_) != PA_CONTEXT_READY) return;
    const auto onAnswer = [](pa_context*, const pa_server_info* info, void* self) {
        static_cast<PulseSound*>(self)->OnServerInfo(info);
    };
    Forget(pa_context_get_server_info(context_, onAnswer, this));
}

// A server whose last output went away names no default one, and takes no stream for it.
void PulseSound::OnServerInfo(const pa_server_info* info) {
    if (stream_ || pa_context_get_state(context_) != PA_CONTEXT_READY) return;
    if (!info || !info->default_sink_name || !*info->default_sink_name) return Lose();

    stream_ = pa_stream_new(context_, "Twofold Orbit", &FORMAT, nullptr);
    if (!stream_) return Lose();
    pa_stream_set_state_callback(
        stream_, [](pa_stream*, void* self) { static_cast<PulseSound*>(self)->OnStreamState(); }, this);
    pa_stream_set_write_callback(
        stream_, [](pa_stream*, std::size_t bytes, void* self) { static_cast<PulseSound*>(self)->OnWritable(bytes); },
        this);
    const auto bytes = [](std::chrono::milliseconds time) {
        return static_cast<std::uint32_t>(pa_usec_to_bytes(Microseconds(time), &FORMAT));
    };
    const pa_buffer_attr buffering{.maxlength = static_cast<std::uint32_t>(-1),
                                   .tlength = bytes(LATENCY),
                                   .prebuf = static_cast<std::uint32_t>(-1),
                                   .minreq = bytes(OUTPUT_BUFFER_LENGTH),
                                   .fragsize = static_cast<std::uint32_t>(-1)};
    if (pa_stream_connect_playback(stream_, nullptr, &buffering, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        Lose();
    }
}

// A stream fails when its output is removed and the server has no other to move it to, and when the server goes.
void PulseSound::OnStreamState() {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) Lose();
}

// The server asks for what it has played; it gets whole blocks, a little more rather than less.
void PulseSound::OnWritable(std::size_t bytes) {
    if (!playing_) {
        // Only one thread at a time may run the mixer, so the silent one ends first.
        silentOutput_ = {};
        playing_ = true;
        lossCounted_ = false;
        Settle();
    }
    for (std::size_t written = 0; written < bytes; written += BLOCK_BYTES) {
        Mixer::Get().Render(block_);
        if (pa_stream_write(stream_, block_.data(), BLOCK_BYTES, nullptr, 0, PA_SEEK_RELATIVE) < 0) return Lose();
    }
}

// Plays silently until the next output comes, and counts the loss once however often the server tells of it.
void PulseSound::Lose() {
    DropStream();
    playing_ = false;
    if (!silentOutput_.joinable()) silentOutput_ = std::jthread(PlaySilently);
    if (!std::exchange(lossCounted_, true)) ++losses_;
    Settle();
}

void PulseSound::DropStream() {
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(std::exchange(stream_, nullptr));
}

void PulseSound::Settle() {
    const std::scoped_lock lock(mutex_);
    settled_ = true;
    settledChanged_.notify_all();
}

}  // namespace twofold
