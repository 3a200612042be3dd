// Another program, started from an argument list and never through a shell.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

class Process {
public:
    // The first argument is the program, looked for along PATH. Empty when it cannot be started.
    static std::unique_ptr<Process> Start(const std::vector<std::string>& arguments);
    // Starts a program that may outlive the game.
    static bool Launch(const std::vector<std::string>& arguments);
    // Whether any process of that name runs on this machine.
    static bool AnyNamed(std::string_view name);

    // Ends the program if it still runs.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Its exit status once it has ended (128 plus the number of a signal that ended it). Never waits.
    std::optional<int> Poll();
    // Its standard output up to the last Poll.
    const std::string& output() const { return output_; }
    int id() const { return id_; }

private:
    Process(int id, int outputPipe) : id_(id), outputPipe_(outputPipe) {}

    int id_;
    int outputPipe_;
    std::string output_;
    std::optional<int> status_;
};

}  // namespace twofold
