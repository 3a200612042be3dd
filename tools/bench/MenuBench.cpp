// How long the player waits: for the first menu frame of a new process, and for a change of scene.
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "foundation/KRVBase.h"
#include "foundation/save/Persistence.h"

namespace twofold {
namespace {

// The largest the process has been, in MiB, as long as it has not yet ended. The rusage of reaped children will not do:
// a child takes the high-water mark of its parent with it through fork and exec.
double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0.0;
}

// The game on the driver, with its standard input and output in our hands.
class DrivenGame {
public:
    explicit DrivenGame(const std::filesystem::path& program) {
        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string path = program.string();
        std::array<char*, 3> argv{const_cast<char*>(path.c_str()), const_cast<char*>("--draw"), nullptr};
        if (posix_spawn(&id_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) id_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        commands_ = fdopen(input[1], "w");
        answers_ = fdopen(output[0], "r");
    }

    ~DrivenGame() {
        if (commands_) std::fclose(commands_);
        if (answers_) std::fclose(answers_);
        if (id_ > 0) waitpid(id_, nullptr, 0);
    }

    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    pid_t id() const { return id_; }

    // Sends one command and waits for its one line of answer.
    std::string Ask(const char* command) {
        if (id_ <= 0 || !commands_ || !answers_) return {};
        std::fprintf(commands_, "%s\n", command);
        std::fflush(commands_);
        std::array<char, 4096> line{};
        return std::fgets(line.data(), line.size(), answers_) ? line.data() : "";
    }

private:
    pid_t id_ = -1;
    FILE* commands_ = nullptr;
    FILE* answers_ = nullptr;
};

// From starting the process to the answer that follows its splash frame and the menu's first, both drawn. The driver
// stands in for the window. The ending of the process is not timed.
void StartToMenu(benchmark::State& state) {
    {
        const Driver game;
        Persistence::SetPassedMobileTutorial(true);
        Persistence::Save();
    }
    const std::filesystem::path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "twofold-drive";
    double peak = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DrivenGame game(drive);
        game.Ask("step 2");
        const std::string answer = game.Ask("state");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (answer.find("scnMobileMenu") == std::string::npos) return state.SkipWithError("The menu did not open");
        peak = std::max(peak, PeakMegabytes(game.id()));
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(StartToMenu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
