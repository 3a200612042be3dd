// What a frame of a built-in level costs, over a whole run by the auto-player.
#include <algorithm>
#include <chrono>
#include <numeric>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "drive/TestPlayer.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/PrefsJson.h"
#include "gameplay/control/scrController.h"

namespace twofold {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

// The time is that of a whole run; the counters are those of its frames.
void PlayLevel(benchmark::State& state, const char* level, bool draw) {
    GCS::checkpointNum = 0;
    // As the game does: the win's save would otherwise wait for the disk in the last frame.
    PrefsJson::WriteInBackground(true);
    Driver game({.scene = level}, {.size = {1280, 720}, .framesPerSecond = FRAMES_PER_SECOND, .drawEveryFrame = draw});
    TestPlayer(game).Begin();
    JXC::setAutoPlay(true);
    // The frames drawn while waiting for the start are not timed, so their work must not spill into the first timed
    // one.
    if (draw) glFinish();

    std::vector<double> frameMs;
    for (auto _ : state) {
        while (!KRVBase::controller().CheckStateIs(PlayState::Won)) {
            if (KRVBase::controller().CheckStateIs(PlayState::Fail)) return state.SkipWithError("The run was lost");
            const auto start = std::chrono::steady_clock::now();
            game.Step();
            if (draw) glFinish();
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    PrefsJson::WriteInBackground(false);
    state.counters["mean_ms"] = std::reduce(frameMs.begin(), frameMs.end()) / static_cast<double>(frameMs.size());
    state.counters["worst_frame"] = static_cast<double>(std::ranges::max_element(frameMs) - frameMs.begin());
    std::ranges::sort(frameMs);
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["worst_ms"] = frameMs.back();
    state.counters["frames"] = static_cast<double>(frameMs.size());
}
BENCHMARK_CAPTURE(PlayLevel, 1X_undrawn, "1-X", false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, 12X_undrawn, "12-X", false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, BX_undrawn, "B-X", false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, 1X_720p, "1-X", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace twofold
