#include "support/Programs.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "platform/system/Strings.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

constexpr IVec2 DISPLAY_SIZE{1280, 720};

}  // namespace

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Outcome RunProgram(const std::vector<std::string>& arguments, const std::string& input) {
    WriteFile("stdin", input);
    std::vector<std::string> redirected{"sh", "-c", R"(exec "$@" < "$HOME/stdin" 2> "$HOME/stderr")", "sh"};
    redirected.insert(redirected.end(), arguments.begin(), arguments.end());
    const auto process = Process::Start(redirected);
    if (!process || !Eventually([&] { return process->Poll().has_value(); })) {
        throw std::runtime_error(arguments.at(0) + " did not finish");
    }
    return {*process->Poll(), process->output(), ReadFile(Home() / "stderr")};
}

std::unique_ptr<Process> StartVirtualDisplay() {
    // It prints the number of the free display it found, once it is ready.
    auto server =
        Process::Start({"Xvfb", "-displayfd", "1", "-screen", "0",
                        fmt::format("{}x{}x24", DISPLAY_SIZE.x, DISPLAY_SIZE.y), "-noreset", "-fbdir", Home()});
    if (!server || !Eventually([&] { return server->Poll() || server->output().ends_with('\n'); }) || server->Poll()) {
        throw std::runtime_error("Xvfb did not start");
    }
    setenv("DISPLAY", (":" + std::string(Strings::Trim(server->output()))).c_str(), 1);
    // Keeps the user's input method away, and stops D-Bus from starting a bus for this display, which leaks.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return server;
}

// The server keeps its screen in a file, which ends with the pixels: blue, green, red and a spare byte.
Image PhotographVirtualDisplay() {
    const std::string dump = ReadFile(Home() / "Xvfb_screen0");
    Image picture(DISPLAY_SIZE);
    std::size_t next = dump.size() - picture.pixels().size_bytes();
    for (Pixel& pixel : picture.pixels()) {
        const auto byte = [&](int offset) { return static_cast<std::uint8_t>(dump.at(next + offset)); };
        pixel = {byte(2), byte(1), byte(0), 0xFF};
        next += sizeof(Pixel);
    }
    return picture;
}

}  // namespace twofold::test
