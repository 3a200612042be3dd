// An afternoon in the editor over levels of many odd angles: whether the tiles of levels left behind are let go.
#include <array>
#include <random>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "drive/TestPlayer.h"
#include "editor/files/EditorFiles.h"
#include "editor/scnEditor.h"
#include "foundation/GCNS.h"
#include "platform/render/Art.h"
#include "platform/system/Files.h"

namespace twofold {
namespace {

// Each level is opened, edited a little and looked at, and the next takes its place. The drawings in memory after the
// session, against those after its first levels, show whether the tiles are let go. So does the heap when nothing is
// drawn; when frames are, the software rasteriser's own memory comes and goes by far more.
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

BENCHMARK(EditorLongSession)
    ->ArgsProduct({{100}, {0, 1}})
    ->ArgNames({"levels", "drawn"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace twofold
