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
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    static bool Control(const std::vector<std::string>& arguments);

    // The card's name is also the one it shows to people.
    void PlugIn(const std::string& card = "card");
    // Unplugs every card.
    void Unplug();
    // Ends the server as a crash would, and starts it again on the same address with no card.
    void Kill();
    void Restart();
    // Stops the server, which still takes connections but answers nothing, and lets it go on.
    void Freeze();
    void Thaw();

    // The name of the default output, empty when there is none.
    static std::string DefaultOutput();
    // How many streams play into the card, and under which names.
    static int StreamsOn(const std::string& card);
    static std::vector<std::string> StreamNamesOn(const std::string& card);
    // How many connections the program of that name has made.
    static int ClientsOf(const std::string& program);
    // The loudest sample that the card plays in about a second; -1 when nothing could be recorded.
    static int Loudest(const std::string& card = "card");

private:
    void Start();

    std::filesystem::path socket_;
    std::unique_ptr<Process> server_;
};

}  // namespace twofold::test
