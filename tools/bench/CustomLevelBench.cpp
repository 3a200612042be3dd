// Loading and playing long custom levels with two timed events on every floor.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/LongLevel.h"
#include "drive/TestPlayer.h"
#include "foundation/JXC.h"
#include "gameplay/control/scrController.h"
#include "platform/scene/Stage.h"

namespace twofold {
namespace {

// The peak is the whole process's: run one size alone to read it.
void CustomLevelLoad(benchmark::State& state) {
    const LongLevel level(state.range(), LongLevel::played);
    Driver game;
    for (auto _ : state) {
        level.Open(game);
        state.PauseTiming();
        Stage::Get().Clear();
        game.Step();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.SetComplexityN(state.range());
}

// A tiny screen, so that what is drawn is gathered but filling pixels hides nothing.
void CustomLevelFrame(benchmark::State& state) {
    const LongLevel level(state.range(0), LongLevel::played);
    Driver game({}, {.size = {160, 90}, .drawEveryFrame = state.range(1) != 0});
    level.Open(game);
    TestPlayer(game).Begin();
    JXC::setAutoPlay(true);
    game.StepSeconds(5);
    for (auto _ : state) game.Step();
    if (!KRVBase::controller().CheckStateIs(PlayState::PlayerControl)) state.SkipWithError("the run is over");
}

BENCHMARK(CustomLevelLoad)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(CustomLevelFrame)
    ->ArgsProduct({{1000, 20'000}, {0, 1}})
    ->ArgNames({"floors", "drawn"})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twofold
