/*
 * Runs a private PulseAudio process for a test and drives it through the command-line tools pactl
 * and parec. The constructor points the environment at a socket in the test's home before the
 * server starts, so the tools and other child processes inherit the address. Start returns once
 * the server answers, and Kill clears the way for Restart to use the same socket. The queries
 * parse text listings, and Loudest measures what a card really plays by recording its monitor.
 */
#include "support/SoundServer.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/system/Strings.h"
#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

constexpr int RATE_HZ = 48000;

}  // namespace

SoundServer::SoundServer() : socket_(Home() / "sound-server") {
    setenv("XDG_RUNTIME_DIR", Home().c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + socket_.string()).c_str(), 1);
    Start();
}

// A stopped server would take its time to end.
SoundServer::~SoundServer() {
    if (server_) Thaw();
}

void SoundServer::Start() {
    // With -n no default configuration is loaded, so the server has just the socket module and no
    // card until PlugIn. The idle time of -1 keeps it running while no client is connected.
    server_ = Process::Start({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                              "--log-target=stderr", "--log-level=error", "-L",
                              fmt::format("module-native-protocol-unix socket={}", socket_.string())});
    // The process exists before its socket accepts anyone, so success is an answered "info", not a
    // started process.
    if (!server_ || !Eventually([] { return Control({"info"}); })) throw std::runtime_error("No sound server");
}

bool SoundServer::Control(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"pactl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command).status == 0;
}

void SoundServer::PlugIn(const std::string& card) {
    ASSERT_TRUE(Control({"load-module", "module-null-sink", "sink_name=" + card,
                         "sink_properties=device.description=" + card, "norewinds=1"}));
}

void SoundServer::Unplug() {
    // Given a module's name instead of an index, pactl unloads every instance of it.
    ASSERT_TRUE(Control({"unload-module", "module-null-sink"}));
}

void SoundServer::Kill() {
    kill(server_->id(), SIGKILL);
    // Waits for the process to be gone before its socket file is removed. A killed server cannot
    // remove that file itself, and Restart binds the same path.
    ASSERT_TRUE(Eventually([&] { return server_->Poll().has_value(); }));
    std::filesystem::remove(socket_);
}

void SoundServer::Restart() {
    Start();
}

void SoundServer::Freeze() {
    kill(server_->id(), SIGSTOP);
}

void SoundServer::Thaw() {
    kill(server_->id(), SIGCONT);
}

std::string SoundServer::DefaultOutput() {
    const std::string name(Strings::Trim(RunProgram({"pactl", "get-default-sink"}).output));
    return name == "(null)" ? "" : name;
}

int SoundServer::StreamsOn(const std::string& card) {
    return static_cast<int>(StreamNamesOn(card).size());
}

// The long listing, in no language but its own, gives each stream as a block that begins "Sink Input #", with its
// output's index in "Sink: " and its quoted name in "media.name = ".
std::vector<std::string> SoundServer::StreamNamesOn(const std::string& card) {
    const Outcome sinks = RunProgram({"pactl", "list", "short", "sinks"});
    std::string index;
    for (const std::string& line : Strings::Split(sinks.output, '\n')) {
        // Fields are split by tabs: a line starting "3", "card" makes the index "3". An unknown
        // card leaves it empty, and no stream is listed.
        const auto fields = Strings::Split(line, '\t');
        if (fields.size() > 1 && fields[1] == card) index = fields[0];
    }
    std::vector<std::string> names;
    if (index.empty()) return names;
    bool onCard = false;
    for (const std::string& line :
         Strings::Split(RunProgram({"env", "LC_ALL=C", "pactl", "list", "sink-inputs"}).output, '\n')) {
        const std::string_view text = Strings::Trim(line);
        // Each block starts as not on the card, so a match in the block before cannot carry over.
        // The "Sink: " line comes ahead of the properties, so onCard is settled when media.name is
        // reached.
        if (text.starts_with("Sink Input #")) onCard = false;
        if (text.starts_with("Sink: ")) onCard = text.substr(6) == index;
        constexpr std::string_view NAME = "media.name = ";
        if (!onCard || !text.starts_with(NAME)) continue;
        std::string_view name = text.substr(NAME.size());
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        names.emplace_back(name);
    }
    return names;
}

// The short listing gives each client as its index, its module and the name of its program.
int SoundServer::ClientsOf(const std::string& program) {
    const auto lines = Strings::Split(RunProgram({"pactl", "list", "short", "clients"}).output, '\n');
    return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& line) {
        const auto fields = Strings::Split(line, '\t');
        return fields.size() > 2 && fields[2] == program;
    }));
}

int SoundServer::Loudest(const std::string& card) {
    auto recorder = Process::Start({"parec", "--device=" + card + ".monitor", "--raw", "--format=s16le", "--channels=2",
                                    fmt::format("--rate={}", RATE_HZ)});
    const bool heard = Eventually([&] {
        recorder->Poll();
        // One second is 48000 frames of 2 channels at 2 bytes, 192000 bytes in all.
        return recorder->output().size() >= std::size_t{RATE_HZ} * 2 * sizeof(std::int16_t);
    });
    if (!heard) return -1;
    const std::string& samples = recorder->output();
    int loudest = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // Joins two little-endian bytes: 0x00 then 0x80 is 0x8000, which is -32768. It is widened
        // to int before std::abs because 32768 does not fit in 16 bits.
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(samples[i]) |
                                                      static_cast<std::uint8_t>(samples[i + 1]) << 8);
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

}  // namespace twofold::test
