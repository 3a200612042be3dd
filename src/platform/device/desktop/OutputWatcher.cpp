/*
 * Keeps a description of the sound server's default output up to date on a PulseAudio thread. Once
 * connected, it subscribes to changes and asks for the default sink; each answer goes through
 * Publish, which stores it under the mutex that output() also takes. A timer looks for a lost
 * server and connects again. The constructor waits briefly for the first answer, so that output()
 * is usually right from the start.
 */
#include "platform/device/desktop/OutputWatcher.h"

#include <chrono>
#include <cstring>

#include <pulse/pulseaudio.h>

#include "platform/device/desktop/ServerConnection.h"

namespace twofold {
namespace {

constexpr std::chrono::milliseconds FIRST_ANSWER_PATIENCE{500};

std::string_view Property(const pa_sink_info& sink, const char* name) {
    const char* value = pa_proplist_gets(sink.proplist, name);
    return value ? value : "";
}

AudioOutputInfo Describe(const pa_sink_info& sink) {
    return {ClassifyOutput(Property(sink, PA_PROP_DEVICE_BUS), Property(sink, PA_PROP_DEVICE_FORM_FACTOR),
                           sink.active_port ? sink.active_port->name : ""),
            sink.description ? sink.description : sink.name};
}

// Giving up the reference does not cancel the operation; its callback still comes. The pointer is
// null when the request could not be sent.
void Forget(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

}  // namespace

AudioOutputKind ClassifyOutput(std::string_view bus, std::string_view formFactor, std::string_view port) {
    // Copied into a string because strcasestr needs a zero at the end, which a string_view does
    // not promise.
    const auto portIs = [name = std::string(port)](const char* word) {
        return strcasestr(name.c_str(), word) != nullptr;
    };
    // The order of the tests decides. Bluetooth comes first, so a wireless headset is not taken
    // for a wired one, and the speaker test comes before USB, so a USB device with form factor
    // "speaker" is a Speaker while one that tells nothing more is Wired.
    if (bus == "bluetooth") return AudioOutputKind::Bluetooth;
    if (portIs("hdmi") || portIs("iec958")) return AudioOutputKind::Other;
    if (formFactor.starts_with("head") || portIs("head") || portIs("lineout")) return AudioOutputKind::Wired;
    if (formFactor == "speaker" || portIs("speaker")) return AudioOutputKind::Speaker;
    if (bus == "usb") return AudioOutputKind::Wired;
    return formFactor == "internal" ? AudioOutputKind::Speaker : AudioOutputKind::Other;
}

OutputWatcher::OutputWatcher() : loop_(pa_threaded_mainloop_new()) {
    if (!loop_) return;
    retry_ = StartRetry<&OutputWatcher::OnRetry>(loop_, *this);
    if (SoundServerIsThere()) {
        Reconnect();
    } else {
        // Counts as an answer, so the wait below ends at once on a machine without a server.
        Publish(nullptr);
    }
    // Until this call no other thread runs, so everything above may touch the loop without its
    // lock.
    if (pa_threaded_mainloop_start(loop_) < 0) return;

    std::unique_lock lock(mutex_);
    // The answer may come before the wait begins; the test of answered_ catches that. If time runs
    // out, output_ keeps its default until an answer arrives.
    answerCame_.wait_for(lock, FIRST_ANSWER_PATIENCE, [this] { return answered_; });
}

OutputWatcher::~OutputWatcher() {
    if (!loop_) return;
    // Stopping waits for the thread to end, so no callback can run while the timer and context are
    // released. The loop goes last because both belong to it.
    pa_threaded_mainloop_stop(loop_);
    if (retry_) pa_threaded_mainloop_get_api(loop_)->time_free(retry_);
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_free(loop_);
}

AudioOutputInfo OutputWatcher::output() const {
    const std::scoped_lock lock(mutex_);
    return output_;
}

// The server's thread, or the owner before it runs, from here on.

void OutputWatcher::Reconnect() {
    if (context_) pa_context_unref(context_);
    if (!ConnectToServer<&OutputWatcher::OnStateChanged, &OutputWatcher::AskForDefaultOutput>(loop_, *this, context_)) {
        // A failed attempt is published too, so the constructor is not kept waiting for it.
        Publish(nullptr);
    }
}

// A server that went away tells nothing more; only one that can be seen is asked again, so a machine without any is
// left in peace.
void OutputWatcher::OnRetry() {
    const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    // A context still on its way to being ready is left alone; only a missing, failed or ended one
    // is replaced.
    if ((state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) && SoundServerIsThere()) Reconnect();
    RestartRetry(loop_, retry_);
}

void OutputWatcher::OnStateChanged() {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) Publish(nullptr);
    if (state != PA_CONTEXT_READY) return;

    const auto changes = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER);
    // Subscribed before asking, so a change that comes while the first answer is on its way is not
    // missed.
    Forget(pa_context_subscribe(context_, changes, nullptr, nullptr));
    AskForDefaultOutput();
}

void OutputWatcher::AskForDefaultOutput() {
    const auto onAnswer = [](pa_context*, const pa_sink_info* sink, int endOfList, void* self) {
        // The list ends with one more call, with a positive endOfList and no sink, which would
        // wipe out the answer just published. A negative value means failure, and its null sink
        // rightly publishes the default.
        if (endOfList <= 0) static_cast<OutputWatcher*>(self)->Publish(sink);
    };
    Forget(pa_context_get_sink_info_by_name(context_, "@DEFAULT_SINK@", onAnswer, this));
}

void OutputWatcher::Publish(const pa_sink_info* sink) {
    const std::scoped_lock lock(mutex_);
    output_ = sink ? Describe(*sink) : AudioOutputInfo{};
    answered_ = true;
    answerCame_.notify_one();
}

}  // namespace twofold
