// One way to the sound server for all that asks it something: its output, and the stream the game plays into.
#pragma once

#include <chrono>
#include <cstdint>

#include <pulse/pulseaudio.h>

namespace twofold {

// How soon a lost server is asked again, and the default output looked for without being told of it.
constexpr std::chrono::milliseconds RETRY_PERIOD{500};

// RETRY_PERIOD from now, on the wall clock that the main loop's timers run on.
timeval RetryTime();

// A timer on `loop` that calls `OnRetry` of `owner` once, RETRY_PERIOD from now; `RestartRetry` sets it again.
template <auto OnRetry, class Owner>
pa_time_event* StartRetry(pa_threaded_mainloop* loop, Owner& owner) {
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
    const timeval due = RetryTime();
    return api->time_new(
        api, &due,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) { (static_cast<Owner*>(self)->*OnRetry)(); },
        &owner);
}

void RestartRetry(pa_threaded_mainloop* loop, pa_time_event* retry);

// Whether a sound server listens where clients look for one: the addresses in PULSE_SERVER, else the socket in the
// user's runtime folder and the system's. One that is slow or does not answer at all counts; a socket that nobody
// listens on does not. A server elsewhere on the network always counts, since it cannot be asked without waiting.
// Takes no time worth mentioning.
bool SoundServerIsThere();

// Makes `context` a connection on `loop` for `owner`, which hears of each change of the connection's state through
// `OnState` and of each change that it subscribes to through `OnChange`. False when none can be made. `context` is set
// before it connects, because a connection that fails at once tells `OnState` so before this returns. The server is
// never started for it.
template <auto OnState, auto OnChange, class Owner>
bool ConnectToServer(pa_threaded_mainloop* loop, Owner& owner, pa_context*& context) {
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "twofold-orbit");
    if (!context) return false;
    pa_context_set_state_callback(
        context, [](pa_context*, void* self) { (static_cast<Owner*>(self)->*OnState)(); }, &owner);
    pa_context_set_subscribe_callback(
        context,
        [](pa_context*, pa_subscription_event_type_t, std::uint32_t, void* self) {
            (static_cast<Owner*>(self)->*OnChange)();
        },
        &owner);
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    return true;
}

}  // namespace twofold
