// A sound server of the test's own, whose outputs are null sinks that the test plugs in and unplugs as cards.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Process.h"

namespace twofold::test {

class SoundServer {
public:
    // Names it to every client from now on. Throws when it does not answer.
    SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    static bool Control(const std::vector<std::string>& arguments);

    void PlugIn(const std::string& card = "card");
    // Unplugs every card.
    void Unplug();
    // Ends the server as a crash would, and starts it again on the same address with no card.
    void Kill();
    void Restart();

    // The name of the default output, empty when there is none.
    static std::string DefaultOutput();
    // How many streams play into the card.
    static int StreamsOn(const std::string& card);
    // The loudest sample that the card plays in about a second; -1 when nothing could be recorded.
    static int Loudest(const std::string& card = "card");

private:
    void Start();

    std::filesystem::path socket_;
    std::unique_ptr<Process> server_;
};

}  // namespace twofold::test
