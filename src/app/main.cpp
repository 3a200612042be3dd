#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "app/LaunchSwitches.h"
#include "platform/Engine.h"
#include "platform/device/SdlDevice.h"
#include "platform/math/Random.h"

int main(int argc, char** argv) try {
    using namespace twofold;

    LaunchOptions options;
    CLI::App commandLine("Twofold Orbit, a one-button rhythm game");
    AddLaunchSwitches(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    Random::Shared() = Random(std::random_device()());
    Engine engine(OpenSdlDevice({.title = "Twofold Orbit"}));
    Launch(engine, options);
    while (engine.running()) engine.RunFrame();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "twofold-orbit: {}\n", failure.what());
    return EXIT_FAILURE;
}
