// Loading, playing and editing long custom levels with two timed events on every floor.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "gameplay/control/scrController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/scene/Stage.h"
#include "platform/system/Files.h"

namespace twofold {
namespace {

// The track appears, glows and disappears too, which costs another two effects and a colour cycle for each floor.
class LongLevel {
public:
    explicit LongLevel(std::int64_t floors) {
        constexpr std::string_view PHRASE = "RRURRDRR";
        constexpr std::string_view EVENTS[] = {
            R"("eventType": "MoveCamera", "position": [1, 0.5], "rotation": 3, "zoom": 110)",
            R"("eventType": "MoveTrack", "startTile": [2, "ThisTile"], "endTile": [3, "ThisTile"], "scale": 90)",
            R"("eventType": "Flash", "startOpacity": 10)",
            R"("eventType": "RecolorTrack", "startTile": [0, "ThisTile"], "endTile": [2, "ThisTile"])"};
        std::string path;
        std::string actions;
        for (std::int64_t floor = 1; floor < floors; ++floor) {
            path += PHRASE[floor % PHRASE.size()];
            for (const std::int64_t turn : {2 * floor, 2 * floor + 1}) {
                actions += fmt::format("{{\"floor\": {}, {}}},\n", floor, EVENTS[turn % std::size(EVENTS)]);
            }
        }
        Files::Write(file, fmt::format(R"({{"pathData": "{}", "actions": [{}], "settings": {{"version": 2, "bpm": 200,
            "trackColorType": "Glow", "trackAnimation": "Grow", "trackDisappearAnimation": "Fade"}}}})",
                                       path, actions));
    }
    ~LongLevel() {
        std::filesystem::remove(file);
        GCS::customLevelPaths.reset();
        GCS::standaloneLevelMode = false;
    }

    // Up to the prompt for the first press.
    void Open(Driver& game) const {
        GCS::customLevelPaths = {file};
        GCS::standaloneLevelMode = true;
        KRVBase::GoToScene(GCNS::sceneEditor);
        game.Step();
        TestPlayer(game).WaitForPrompt();
    }

    const std::filesystem::path file = Files::TemporaryPathBeside(std::filesystem::temp_directory_path() / "level");
};

// The peak is the whole process's: run one size alone to read it.
void CustomLevelLoad(benchmark::State& state) {
    const LongLevel level(state.range());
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
    const LongLevel level(state.range(0));
    Driver game({}, {.size = {160, 90}, .drawEveryFrame = state.range(1) != 0});
    level.Open(game);
    TestPlayer(game).Begin();
    JXC::setAutoPlay(true);
    game.StepSeconds(5);
    for (auto _ : state) game.Step();
    if (!KRVBase::controller().CheckStateIs(PlayState::PlayerControl)) state.SkipWithError("the run is over");
}

// Each includes the frame after the edit, in which new things start and old ones are freed.
template <typename Edit>
void MeasureEdit(benchmark::State& state, Edit edit) {
    const LongLevel level(state.range());
    Driver game({.scene = std::string(GCNS::sceneEditor)});
    game.Step();
    CustomLevel& edited = KRVBase::customLevel();
    if (!edited.LoadLevel(level.file)) return state.SkipWithError("not read");
    edited.ResetScene();
    game.Step();
    for (auto _ : state) {
        edit(edited);
        game.Step();
    }
}

void CustomLevelInsertFloor(benchmark::State& state) {
    MeasureEdit(state, [](CustomLevel& level) {
        constexpr int AT = 10;
        level.levelData.pathData.insert(AT, 1, 'E');
        for (KORVAN::LevelEvent& evnt : level.events()) evnt.floor += evnt.floor > AT;
        level.RemakePath();
    });
}

void CustomLevelApplyEvents(benchmark::State& state) {
    MeasureEdit(state, [](CustomLevel& level) { level.ApplyEventsToFloors(); });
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
BENCHMARK(CustomLevelInsertFloor)->Arg(5000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomLevelApplyEvents)->Arg(5000)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twofold
