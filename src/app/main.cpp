/*
 * Runs the game as a desktop program: it reads the switches, opens a device, launches the first
 * scene and runs frames until the engine stops.
 */
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "app/LaunchSwitches.h"
#include "foundation/save/PrefsJson.h"
#include "platform/Engine.h"
#include "platform/device/SdlDevice.h"
#include "platform/math/Random.h"
#include "platform/media/Svg.h"
#include "platform/system/Resources.h"

int main(int argc, char** argv) try {
    using namespace twofold;

    LaunchOptions options;
    CLI::App commandLine("Twofold Orbit, a one-button rhythm game");
    AddLaunchSwitches(commandLine, options);
    // The macro returns from main on a bad switch or on --help, so neither the device nor the
    // engine is made then.
    CLI11_PARSE(commandLine, argc, argv);

    Random::Shared() = Random(std::random_device()());
    const Svg icon(Resources::Text("art/window-icon.svg"));
    Engine engine(OpenSdlDevice({.title = "Twofold Orbit", .icon = icon.Rasterise(icon.size())}));
    PrefsJson::WriteInBackground(true);
    Launch(engine, options);
    while (engine.running()) engine.RunFrame();
    PrefsJson::FinishWriting();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "twofold-orbit: {}\n", failure.what());
    return EXIT_FAILURE;
}
