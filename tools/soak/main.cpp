// Hours of random input across every scene of every build, watching for crashes, logged errors and memory that grows.
//
// Each build runs in a process of its own, as the game starts once per process; all share one home folder, so that
// what one saved the next loads. A game that the input quits is started again for the rest of its time.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "drive/MemoryUse.h"
#include "drive/PrivateHome.h"
#include "foundation/GCNS.h"
#include "platform/system/Log.h"
#include "soak/Wanderer.h"

namespace twofold {
namespace {

constexpr double MEBIBYTE = 1024.0 * 1024.0;
constexpr std::array BUILDS{"phone", "desktop", "web", "lofi"};

// Bored players leave a place they have been stuck in for this long.
constexpr double STUCK_SECONDS = 60;
// And sometimes for no reason, after any action.
constexpr double RESTLESSNESS = 0.004;
// Memory is read on arriving at the menu, once the arrival has settled, and anyway this often.
constexpr double SETTLE_SECONDS = 2;
constexpr double SAMPLE_EVERY_SECONDS = 60;
constexpr double PICTURE_EVERY_SECONDS = 0.1;

// How far the heap at the menu may rise late in a run, above what it was before.
constexpr int VISITS_IN_A_ROW = 3;
constexpr double HEAP_MARGIN_FRACTION = 0.10;
constexpr double HEAP_MARGIN_BYTES = 16 * MEBIBYTE;

// What the game logs as an error when a player picks a file that is not what was asked for. They count only when they
// name one of the files that answered a dialog.
constexpr std::array<std::string_view, 1> ERRORS_FROM_WRONG_FILES{"Unzip failed: "};

struct Options {
    double minutes = 120;
    double segmentMinutes = 30;
    unsigned seed = 1;
    std::string files;
    std::string build;  // set only in a segment's own process
    double seconds = 0;
};

std::vector<std::filesystem::path> FilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    if (folder.empty()) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

// The phone build starts as a player sees it; the others in their own world, which the splash does not lead to.
LaunchOptions Launching(const std::string& build) {
    LaunchOptions launch{.build = *BuildSwitches::ParseBuild(build)};
    BuildSwitches::Select(launch.build);
    if (launch.build != Build::Phone) launch.scene = Wanderer::HomeScene();
    return launch;
}

class Segment {
public:
    explicit Segment(const Options& options)
        : game_(Launching(options.build), {}),
          files_(FilesIn(options.files)),
          wanderer_(game_, options.seed, files_),
          seconds_(options.seconds) {
        Log::SetListener([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Error) return;
            (IsFromWrongFile(line) ? wrongFileErrors_ : errors_).emplace_back(line);
        });
    }

    ~Segment() { Log::SetListener({}); }

    // Returns whether all was well.
    bool Run() {
        while (game_.running() && simulated() < seconds_ && errors_.empty()) {
            if (wanderer_.secondsInScene() > STUCK_SECONDS || wanderer_.Chance(RESTLESSNESS)) wanderer_.Travel();
            if (simulated() >= nextPicture_) {
                // What is drawn is soaked too, though not every frame: that would take the software renderer hours.
                game_.device().RequestPicture();
                nextPicture_ = simulated() + PICTURE_EVERY_SECONDS;
            }
            wanderer_.Act();
            Watch();
        }
        if (game_.running()) {
            wanderer_.LetGo();
            game_.Quit();
        }
        fmt::print("simulated {:.1f}\n", simulated());
        for (const std::string& error : wrongFileErrors_) fmt::print("answer to a wrong file: {}\n", error);
        for (const std::string& error : errors_) fmt::print("error: {}\n", error);
        return errors_.empty() && HeapStayedFlat();
    }

private:
    double simulated() { return game_.device().seconds(); }

    bool IsFromWrongFile(std::string_view line) const {
        const auto starts = [&](std::string_view error) { return line.starts_with(error); };
        const auto names = [&](const std::filesystem::path& file) {
            return line.find(file.string()) != std::string_view::npos;
        };
        return std::ranges::any_of(ERRORS_FROM_WRONG_FILES, starts) && std::ranges::any_of(files_, names);
    }

    void Watch() {
        if (const std::string scene = game_.scene(); scene != scene_) {
            scene_ = scene;
            fmt::print("scene {:.0f} {}\n", simulated(), scene);
        }
        const bool atMenu = game_.scene() == Wanderer::HomeScene();
        if (!atMenu) {
            arrivedAtMenu_.reset();
            menuSampled_ = false;
        } else if (!arrivedAtMenu_) {
            arrivedAtMenu_ = simulated();
        }
        if (atMenu && !menuSampled_ && simulated() - *arrivedAtMenu_ >= SETTLE_SECONDS) {
            menuSampled_ = true;
            menuHeap_.push_back(Sample("menu").heapBytes);
        } else if (simulated() >= nextSample_) {
            Sample(game_.scene());
        }
    }

    MemoryUse Sample(const std::string& where) {
        nextSample_ = simulated() + SAMPLE_EVERY_SECONDS;
        const MemoryUse use = MemoryUse::Now();
        fmt::print("memory {:.0f} {} resident {:.1f} heap {:.1f}\n", simulated(), where, use.residentBytes / MEBIBYTE,
                   use.heapBytes / MEBIBYTE);
        std::fflush(stdout);
        return use;
    }

    // Caches fill as new places, languages and songs are met: the latest few songs are kept whole, tens of mebibytes
    // each. So the heap steps up now and then, but a run's last third may not stand above its first two. A leak
    // raises the floor, while what a scene leaves to be freed later lifts one visit: so the lowest of every few visits
    // in a row is what counts.
    bool HeapStayedFlat() const {
        const std::size_t third = menuHeap_.size() / 3;
        if (third < VISITS_IN_A_ROW) return true;
        const auto last = menuHeap_.end() - third;
        const double before = *std::max_element(menuHeap_.begin(), last);
        const double limit = before * (1 + HEAP_MARGIN_FRACTION) + HEAP_MARGIN_BYTES;
        double floor = 0;
        for (auto visit = last; visit + VISITS_IN_A_ROW <= menuHeap_.end(); ++visit) {
            floor = std::max(floor, static_cast<double>(*std::min_element(visit, visit + VISITS_IN_A_ROW)));
        }
        fmt::print(
            "menu heap: at most {:.1f} before the last third, then at least {:.1f} in every {}, limit {:.1f} MiB\n",
            before / MEBIBYTE, floor / MEBIBYTE, VISITS_IN_A_ROW, limit / MEBIBYTE);
        return floor <= limit;
    }

    Driver game_;
    std::vector<std::filesystem::path> files_;
    Wanderer wanderer_;
    double seconds_;
    std::vector<std::string> errors_;
    std::vector<std::string> wrongFileErrors_;
    std::string scene_;
    std::optional<double> arrivedAtMenu_;
    bool menuSampled_ = false;
    double nextSample_ = 0;
    double nextPicture_ = 0;
    std::vector<std::int64_t> menuHeap_;
};

struct Outcome {
    bool passed = false;
    double simulated = 0;
};

// Runs one segment in a process of its own and passes its report through.
Outcome RunSegment(const Options& options, const std::string& build, unsigned seed, double seconds) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> arguments{
        program, "--build", build, "--seed", std::to_string(seed), "--seconds", fmt::format("{}", seconds)};
    if (!options.files.empty()) arguments.insert(arguments.end(), {"--files", options.files});
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipe_[2];
    if (pipe(pipe_) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_[0]);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_[1]);
    if (failed != 0) throw std::runtime_error(fmt::format("Cannot start {}: {}", program, std::strerror(failed)));

    Outcome outcome;
    FILE* report = fdopen(pipe_[0], "r");
    for (char line[4096]; std::fgets(line, sizeof line, report);) {
        fmt::print("{} {}", build, line);
        std::fflush(stdout);
        std::sscanf(line, "simulated %lf", &outcome.simulated);
    }
    std::fclose(report);
    int status = -1;
    waitpid(child, &status, 0);
    outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    if (WIFSIGNALED(status)) fmt::print("{} ended by signal {}\n", build, WTERMSIG(status));
    return outcome;
}

// The game may write over what it is given, as a level saved under an old name: so it gets copies.
std::string CopyIntoHome(const std::string& folder, const std::filesystem::path& home) {
    if (folder.empty()) return folder;
    const std::filesystem::path copy = home / "Files";
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    return copy;
}

int RunAll(Options options) {
    // A home folder of its own, so that the run neither reads nor spoils the player's.
    const std::filesystem::path home = MakePrivateHome("twofold-soak");
    options.files = CopyIntoHome(options.files, home);
    const auto start = std::chrono::steady_clock::now();
    double simulated = 0;
    bool passed = true;
    unsigned seed = options.seed * 1000;
    for (int segment = 0; passed && simulated < options.minutes * 60 - 1; ++segment) {
        const std::string build = BUILDS[segment % BUILDS.size()];
        double left = std::min(options.segmentMinutes * 60, options.minutes * 60 - simulated);
        // A game that was quit on the way starts again for the rest of its time.
        while (passed && left > 1) {
            const Outcome outcome = RunSegment(options, build, seed++, left);
            passed = outcome.passed;
            simulated += outcome.simulated;
            left -= std::max(outcome.simulated, 1.0);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{}: {:.1f} simulated minutes in {:.1f} wall minutes\n", passed ? "passed" : "FAILED", simulated / 60,
               wall / 60);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace twofold

int main(int argc, char** argv) try {
    using namespace twofold;

    Options options;
    CLI::App commandLine("Random input across the whole game, watching for errors, crashes and growing memory");
    commandLine.add_option("--minutes", options.minutes, "Simulated minutes in all")->capture_default_str();
    commandLine.add_option("--segment-minutes", options.segmentMinutes, "Simulated minutes of each build in turn")
        ->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Chooses the run")->capture_default_str();
    commandLine.add_option("--files", options.files, "A folder whose files, copied, answer file dialogs now and then");
    commandLine.add_option("--build", options.build, "Runs one build's segment in this process")
        ->check(CLI::IsMember(BUILDS));
    commandLine.add_option("--seconds", options.seconds, "The segment's simulated seconds");
    CLI11_PARSE(commandLine, argc, argv);

    if (options.build.empty()) return RunAll(options);
    Segment segment(options);
    return segment.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "twofold-soak: {}\n", failure.what());
    return EXIT_FAILURE;
}
