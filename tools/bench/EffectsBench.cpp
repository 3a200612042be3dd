// What timed effects cost on a long custom level. The argument is the number of floors.
#include <benchmark/benchmark.h>

#include "drive/TestPlayer.h"
#include "effects/scrVfxPlus.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "platform/system/Files.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

// The next game in this process would otherwise take its first scene for a custom level.
struct Game : Driver {
    Game() : Driver({.scene = "1-1"}) {}
    ~Game() {
        GCS::standaloneLevelMode = false;
        GCS::customLevelPaths.reset();
    }
};

// Every floor glows, enters, leaves and carries the `events`, in which "#" stands for its number.
void Load(Driver& game, std::int64_t floors, std::string_view events) {
    std::string actions;
    for (int floor = 1; floor < floors; ++floor) {
        if (floor > 1) actions += ',';
        actions += Strings::Replace(events, "#", std::to_string(floor));
    }
    const std::filesystem::path file = Files::TemporaryPathBeside(std::filesystem::temp_directory_path() / "level");
    Files::Write(file, fmt::format(R"({{"pathData": "{}", "actions": [{}], "settings": {{"version": 2, "bpm": 240,
        "trackColorType": "Glow", "trackAnimation": "Grow", "trackDisappearAnimation": "Fade"}}}})",
                                   std::string(floors - 1, 'R'), actions));
    game.StepSeconds(1);
    game.Play(file);
    if (game.StepUntil([] { return bool(CustomLevel::instance); })) TestPlayer(game).WaitForPrompt();
    std::filesystem::remove(file);
}

// One floor is 15 frames.
void EffectsPlayOneFloor(benchmark::State& state) {
    Game game;
    Load(game, state.range(0), R"({"floor": #, "eventType": "MoveTrack", "endTile": [5, "ThisTile"]},
                                  {"floor": #, "eventType": "MoveCamera", "rotation": 5})");
    TestPlayer player(game);
    player.Begin();
    player.PlayTo(5);
    for (auto _ : state) player.TapNextFloor();
    if (KRVBase::controller().currentSeqID != 5 + state.iterations()) state.SkipWithError("The run was lost");
}
BENCHMARK(EffectsPlayOneFloor)->Arg(1000)->Arg(20'000)->Iterations(500)->Unit(benchmark::kMicrosecond);

// Every event covers the whole track, and half of the moves are still running.
void EffectsScrubToTheEnd(benchmark::State& state) {
    Game game;
    Load(game, state.range(0),
         fmt::format(R"({{"floor": #, "eventType": "RecolorTrack", "trackColorType": "Rainbow"}},
            {{"floor": #, "eventType": "MoveTrack", "startTile": [0, "Start"], "endTile": [0, "End"], "duration": {}}})",
                     state.range(0) / 2));
    for (auto _ : state) scrVfxPlus::instance->ScrubToTime(static_cast<float>(CustomLevel::floors().back()->entryTime));
}
BENCHMARK(EffectsScrubToTheEnd)
    ->Arg(5000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twofold
