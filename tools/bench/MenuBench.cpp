// How long the player waits: for the first menu frame of a new process, and for a change of scene.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "drive/Driver.h"
#include "foundation/KRVBase.h"
#include "foundation/save/Persistence.h"

namespace twofold {
namespace {

// The splash's frame and the menu's first, both drawn, in a process that then ends. The driver stands in for the
// window.
void StartToMenu(benchmark::State& state) {
    {
        const Driver game;
        Persistence::SetPassedMobileTutorial(true);
        Persistence::Save();
    }
    const std::filesystem::path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "twofold-drive";
    const std::string command =
        fmt::format("printf 'step 2\\nstate\\n' | '{}' --draw | grep -q scnMobileMenu", drive.string());
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) return state.SkipWithError("The menu did not open");
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["peak_MB"] = static_cast<double>(children.ru_maxrss) / 1024;
}
BENCHMARK(StartToMenu)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the request until the new scene's first frame is drawn. Only the first visit has to rasterise its art.
void ChangeScene(benchmark::State& state, const char* from, const char* to) {
    Driver game({.scene = from}, {.size = {1280, 720}, .drawEveryFrame = true});
    Persistence::SetPassedMobileTutorial(true);
    game.Step(3);
    glFinish();
    for (auto _ : state) {
        KRVBase::GoToScene(to);
        game.Step();
        glFinish();
    }
    if (game.scene() != to) state.SkipWithError("The scene did not change");
}
BENCHMARK_CAPTURE(ChangeScene, menu_to_11, "scnMobileMenu", "1-1")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeScene, menu_to_1X, "scnMobileMenu", "1-X")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeScene, 1X_to_menu, "1-X", "scnMobileMenu")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twofold
