/*
 * Starts programs with posix_spawn, either tied to a pipe that collects their output or detached
 * to outlive the game. A started process is followed by Poll, which gathers both its status and
 * its output, and the destructor keeps polling until the child has ended.
 */
#include "platform/device/Process.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace twofold {
namespace {

constexpr std::chrono::milliseconds TIME_TO_END{500};
// Linux cuts the name in a process's comm file to this length.
constexpr std::size_t KERNEL_NAME_LENGTH = 15;

// The child gets no input, none of our files and none of our signal settings. Without `output` it is a session of its
// own, so that closing the game's terminal spares it.
std::optional<pid_t> Spawn(std::vector<std::string> arguments, std::optional<int> output) {
    if (arguments.empty()) return std::nullopt;
    // The pointers lead into this function's own copy of the arguments, which must live until the
    // spawn. The closing null marks the end of the list.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output) posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    // The actions run in order, so this must follow the copy to standard output; closing first
    // would take the pipe away. Standard error is still shared with the game.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    // Added only after the empty set has been copied as the mask, or SIGPIPE would be blocked. An
    // ignored signal stays ignored across an exec, hence the reset to its default.
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | (output ? 0 : POSIX_SPAWN_SETSID));

    pid_t id = 0;
    const int error = posix_spawnp(&id, pointers[0], &files, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(id) : std::nullopt;
}

}  // namespace

std::unique_ptr<Process> Process::Start(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
    const std::optional<pid_t> id = Spawn(arguments, ends[1]);
    // Only the child may hold the writing end, otherwise the reader would never see the end of the
    // output.
    close(ends[1]);
    if (!id) {
        close(ends[0]);
        return nullptr;
    }
    // Makes a read on an empty pipe return at once, which Poll relies on.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    return std::unique_ptr<Process>(new Process(*id, ends[0]));
}

bool Process::Launch(const std::vector<std::string>& arguments) {
    const std::optional<pid_t> id = Spawn(arguments, std::nullopt);
    // Somebody has to collect the child's status, or it stays a zombie for as long as the game
    // runs.
    if (id) std::thread([child = *id] { waitpid(child, nullptr, 0); }).detach();
    return id.has_value();
}

bool Process::AnyNamed(std::string_view name) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        std::string running;
        // Longer names are compared by their first 15 characters, so two programs that share those
        // both match. A process that ends during the search merely fails to open.
        if (std::getline(std::ifstream(entry->path() / "comm"), running) &&
            running == name.substr(0, KERNEL_NAME_LENGTH)) {
            return true;
        }
    }
    return false;
}

Process::~Process() {
    if (!Poll()) kill(id_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + TIME_TO_END;
    // The child gets half a second after SIGTERM, then SIGKILL. Polling also empties the pipe, so
    // a child stuck writing to a full one can go on and end.
    while (!Poll()) {
        if (std::chrono::steady_clock::now() > deadline) kill(id_, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(outputPipe_);
}

std::optional<int> Process::Poll() {
    if (status_) return status_;

    // Asked before reading, so that nothing written just before the end is missed.
    int status = 0;
    // waitpid gives 0 while the child runs. An exit with 3 is stored as 3, an end by SIGKILL as
    // 128 + 9 = 137.
    if (waitpid(id_, &status, WNOHANG) != 0)
        status_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);

    char buffer[4096];
    // Stops at the end of the output or when nothing is waiting. Once the status is known, later
    // calls return early and the output no longer grows.
    for (ssize_t count = 0; (count = read(outputPipe_, buffer, sizeof buffer)) > 0;) output_.append(buffer, count);
    return status_;
}

}  // namespace twofold
