// Keeps the mixer running in real time through the sound server's default output or, while it has none or has not
// answered yet, into nothing.
//
// Everything that the server tells happens on one thread of its own, which also renders into the stream. While there is
// no stream, a silent thread renders at the wall clock's pace; only one of the two runs the mixer at a time.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sound/Mixer.h"
#include "platform/sound/SilentOutput.h"

struct pa_context;
struct pa_server_info;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace twofold {

class PulseSound {
public:
    // Where the game is when it takes the server: starting, or playing silently on another output that has said so.
    enum class Joining { AtStart, AfterSilence };

    // Empty when there is no sound server at all. Never waits for one that is slow to answer: it plays silently until
    // the server does. At start-up a moment is given to a server that answers at once, so that the first sound already
    // goes out on its output. After silence none is given, and the silence is not told again while no output has
    // played: it is not a loss.
    static std::unique_ptr<PulseSound> Connect(Joining joining = Joining::AtStart);

    ~PulseSound();
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    // Logs each loss of the output once. Called by the thread that owns this.
    void ReportLosses();

private:
    PulseSound();
    bool Start(Joining joining);

    void Reconnect();
    void OnContextState();
    void OnRetry();
    void TryToPlay();
    void OnServerInfo(const pa_server_info* info);
    void OnStreamState();
    void OnWritable(std::size_t bytes);
    void Lose();
    void DropStream();
    void Settle();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_time_event* retry_ = nullptr;

    // Owned by the server's thread once it runs.
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool playing_ = false;
    bool lossCounted_ = false;
    std::jthread silentOutput_;
    std::array<float, std::size_t{OUTPUT_BUFFER_FRAMES} * Mixer::CHANNELS> block_{};

    std::atomic<int> losses_ = 0;
    int reported_ = 0;

    std::mutex mutex_;
    std::condition_variable settledChanged_;
    bool settled_ = false;
};

}  // namespace twofold
