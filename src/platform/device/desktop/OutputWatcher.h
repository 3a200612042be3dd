// Follows the sound server's default output on a thread of its own, through the server going away and coming back.
// PulseAudio and PipeWire both answer.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string_view>

#include "platform/device/Application.h"

struct pa_context;
struct pa_sink_info;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace twofold {

// From the server's words for an output: how it is attached, what it looks like, and its port in use.
AudioOutputKind ClassifyOutput(std::string_view bus, std::string_view formFactor, std::string_view port);

class OutputWatcher {
public:
    // Waits a moment for the first answer, because the calibration is chosen at start-up; a server that is slower is
    // heard when it answers.
    OutputWatcher();
    ~OutputWatcher();
    OutputWatcher(const OutputWatcher&) = delete;
    OutputWatcher& operator=(const OutputWatcher&) = delete;

    // A nameless speaker while there is no server, or none that answers.
    AudioOutputInfo output() const;

private:
    void Reconnect();
    void OnRetry();
    void OnStateChanged();
    void AskForDefaultOutput();
    void Publish(const pa_sink_info* sink);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_time_event* retry_ = nullptr;
    // Owned by the server's thread once it runs.
    pa_context* context_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable answerCame_;
    bool answered_ = false;
    AudioOutputInfo output_;
};

}  // namespace twofold
