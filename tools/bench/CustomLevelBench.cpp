// Loading, playing and editing long custom levels with two timed events on every floor, and a long editing session.
#include <random>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "drive/TestPlayer.h"
#include "editor/files/EditorFiles.h"
#include "editor/scnEditor.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "gameplay/control/scrController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/render/Art.h"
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

// The editor with a long level open.
struct Editing {
    explicit Editing(std::int64_t floors) : level(floors) {
        game.Step(5);
        editor().files->AcceptAgreement();
        if (!editor().files->OpenLevelAt(level.file)) throw std::runtime_error("The level was not read");
        editor().selection.SelectFloor(10);
        game.StepSeconds(1);
    }

    static scnEditor& editor() { return KRVBase::editor(); }

    LongLevel level;
    Driver game{{.scene = std::string(GCNS::sceneEditor)}};
};

// By a real key: the snapshot, the edit, the new path, and the frame after.
void EditorInsertFloor(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) editing.game.Tap(Key::D);
    if (scnEditor::floorCount() != state.range() + state.iterations()) state.SkipWithError("no floors were added");
}

void EditorApplyEvents(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) {
        Editing::editor().ApplyEventsToFloors();
        editing.game.Step();
    }
}

// Two fifths of the floors, so that the time grows with the level if both are linear.
void EditorCutAndPaste(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) {
        Editing::editor().selection.MultiSelectFloors(11, 10 + static_cast<int>(state.range()) * 2 / 5, true);
        editing.game.Tap(Key::LeftCtrl, Key::X);
        editing.game.Tap(Key::LeftCtrl, Key::V);
    }
    if (scnEditor::floorCount() != state.range()) state.SkipWithError("floors were lost");
}

// Every insertion renumbers nearly every event, so no two snapshots are alike.
void EditorFullHistory(benchmark::State& state) {
    Editing editing(state.range());
    const size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
    for (auto _ : state) editing.game.Tap(Key::D);
    state.counters["steps"] = static_cast<double>(Editing::editor().history.undoCount());
    state.counters["heldMB"] = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd - before) / (1 << 20);
}

// An afternoon in the editor over levels of many odd angles: each is opened, edited a little and looked at, and the
// next takes its place. The drawings in memory after the session, against those after its first levels, show whether
// the tiles of levels left behind are let go. So does the heap when nothing is drawn; when frames are, the software
// rasteriser's own memory comes and goes by far more.
void EditorLongSession(benchmark::State& state) {
    constexpr int WARM_LEVELS = 5;
    constexpr int FLOORS_A_LEVEL = 200;
    constexpr int EDITS_A_LEVEL = 10;
    constexpr double SECONDS_AN_EDIT = 1;
    constexpr double PICTURE_EVERY_SECONDS = 0.25;
    // Longer than a drawing that goes unseen keeps its pixels.
    constexpr double RESTING_SECONDS = 40;
    // The polygons' turns are no multiple of the letters' 15 degrees, so their floors point every which way.
    constexpr std::string_view FLOORS = "UDLRQEZCTFGBJHMN5678hjty";
    constexpr std::array EDITS{Key::Q, Key::W, Key::E, Key::A, Key::D, Key::T, Key::Y, Key::Backspace};
    constexpr std::array STYLES{"Standard", "Neon", "NeonLight", "Basic", "Gems"};
    const bool drawn = state.range(1) != 0;
    const auto heapBytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };

    Driver game({.scene = std::string(GCNS::sceneEditor)}, {.size = {320, 180}});
    game.Step(5);
    KRVBase::editor().files->AcceptAgreement();
    const std::filesystem::path file = Files::TemporaryPathBeside(std::filesystem::temp_directory_path() / "level");
    std::mt19937 pick(1);
    const auto look = [&](double seconds) {
        for (double looked = 0; looked < seconds; looked += PICTURE_EVERY_SECONDS) {
            if (drawn) game.device().RequestPicture();
            game.StepSeconds(PICTURE_EVERY_SECONDS);
        }
    };
    const auto visitLevel = [&] {
        std::string path;
        for (int floor = 0; floor < FLOORS_A_LEVEL; ++floor) path += FLOORS.at(pick() % FLOORS.size());
        Files::Write(file, fmt::format(R"({{"pathData": "{}", "settings": {{"version": 2, "trackStyle": "{}"}},)"
                                       R"( "actions": []}})",
                                       path, STYLES.at(pick() % STYLES.size())));
        game.AnswerDialog({file});
        game.Tap(Key::LeftCtrl, Key::O);
        game.Tap(Key::End);
        for (int edit = 0; edit < EDITS_A_LEVEL; ++edit) {
            game.Tap(EDITS.at(pick() % EDITS.size()));
            look(SECONDS_AN_EDIT);
        }
    };

    double warmBytes = 0;
    int warmDrawings = 0;
    for (auto _ : state) {
        for (int warm = 0; warm < WARM_LEVELS; ++warm) visitLevel();
        look(RESTING_SECONDS);
        warmBytes = heapBytes();
        warmDrawings = Art::drawingCount();
        for (int more = 0; more < state.range(0); ++more) visitLevel();
        look(RESTING_SECONDS);
    }
    std::filesystem::remove(file);
    state.counters["warmDrawings"] = warmDrawings;
    state.counters["drawings"] = Art::drawingCount();
    state.counters["grownMB"] = (heapBytes() - warmBytes) / (1 << 20);
    if (scnEditor::floorCount() < FLOORS_A_LEVEL) state.SkipWithError("the levels were not opened");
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
BENCHMARK(EditorInsertFloor)->Arg(5000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorApplyEvents)->Arg(5000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorCutAndPaste)->Arg(2500)->Arg(5000)->Arg(10'000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorFullHistory)->Arg(5000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorLongSession)
    ->ArgsProduct({{100}, {0, 1}})
    ->ArgNames({"levels", "drawn"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace twofold
