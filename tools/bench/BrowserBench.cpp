// A library of 500 levels, each with a picture, an icon and 200 events.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "drive/Driver.h"
#include "foundation/GCNS.h"
#include "foundation/save/Persistence.h"
#include "menus/browser/scnCLS.h"
#include "platform/system/Files.h"

namespace twofold {
namespace {

constexpr int LEVELS = 500;

// Each event is the same apart from its floor, so the picture and the event text are built once
// and shared by all levels.
void FillLibrary() {
    const std::string picture = Image({256, 256}, {40, 90, 160, 255}).EncodePng();
    std::string actions;
    for (int floor = 1; floor <= 200; ++floor)
        actions += fmt::format(R"({{"floor": {}, "eventType": "Flash"}},)", floor);
    for (int number = 0; number < LEVELS; ++number) {
        const std::filesystem::path folder = LevelLibrary::levelsDir() / std::to_string(number);
        // A level whose folder exists is left as it is, so filling the same library again is
        // cheap.
        if (Files::Exists(folder)) continue;
        Files::CreateFolder(folder);
        Files::Write(folder / "cover.png", picture);
        // Doubled braces are fmt's way to write a literal one. The difficulty runs from 1 to 10:
        // level 9 gets 10 and level 10 gets 1 again.
        Files::Write(folder / "main.korvan",
                     fmt::format(R"({{"pathData": "{}", "actions": [{}], "settings": {{"version": 2, "song": "Song {}",
                         "difficulty": {}, "previewImage": "cover.png", "previewIcon": "cover.png"}}}})",
                                 std::string(200, 'R'), actions, number, number % 10 + 1));
    }
    Persistence::SetDisplayedCLSIntro(true);
}

double HeapMegabytes() {
    // Adds the bytes in use within the heap to those of large blocks mapped on their own, then
    // converts from bytes.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
}

// Up to its first drawn frame.
void BrowserOpen(benchmark::State& state) {
    Driver game;
    // Draws one frame before the timed loop, so the game's own start is not measured.
    game.Screenshot();
    FillLibrary();
    for (auto _ : state) {
        KRVBase::GoToScene(GCNS::sceneCustomLevelSelect);
        game.Screenshot();
    }
    // Checked after the loop, so a library that was only partly read is reported as an error, not
    // as a fast result.
    if (KRVBase::cls().levelCount() != LEVELS) state.SkipWithError("levels are missing");
}

// Stops at every level until it is shown.
void BrowserScroll(benchmark::State& state) {
    Driver game({}, {.size = {640, 360}});
    game.Step();
    FillLibrary();
    KRVBase::GoToScene(GCNS::sceneCustomLevelSelect);
    const auto pass = [&](int levels) {
        for (; levels > 0; --levels) {
            game.Tap(Key::Down);
            game.StepSeconds(0.5);
            game.Screenshot();
        }
    };
    // Scrolls past 50 levels first, so the starting figure includes what the browser holds once it
    // is in use.
    pass(50);
    state.counters["startMB"] = HeapMegabytes();
    for (auto _ : state) pass(LEVELS);
    state.counters["endMB"] = HeapMegabytes();
}

// Real time also counts waiting on other threads, which the default CPU time leaves out.
BENCHMARK(BrowserOpen)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
// One iteration means the heap figures bracket exactly one pass of 500 levels.
BENCHMARK(BrowserScroll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twofold
