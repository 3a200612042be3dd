/*
 * Reads commands from standard input, one a line, runs each against a single Driver and prints its
 * answer. The switches are parsed before the driver is built, since they fill the options it
 * starts from.
 */
#include <cstdlib>
#include <iostream>
#include <utility>

#include <fmt/format.h>

#include "app/LaunchSwitches.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace twofold {
namespace {

constexpr int MOST_FRAMES_PER_SECOND = 48000;
constexpr int LARGEST_SIDE_PIXELS = 8192;

void AddMachineSwitches(CLI::App& commandLine, SimulatedDevice::Options& machine) {
    // Holds a reference to the options, so they must outlive the parsing.
    const auto setSize = [&machine](const std::pair<int, int>& size) { machine.size = {size.first, size.second}; };
    commandLine.add_option("--fps", machine.framesPerSecond, "Frames per simulated second")
        ->check(CLI::Range(1, MOST_FRAMES_PER_SECOND))
        ->capture_default_str();
    // The text 320x180 is split at the x into 320 and 180, and the range check applies to each
    // side.
    commandLine.add_option_function<std::pair<int, int>>("--size", setSize, "The screen's size")
        ->delimiter('x')
        ->check(CLI::Range(1, LARGEST_SIDE_PIXELS))
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", machine.size.x, machine.size.y));
    commandLine.add_flag("--draw", machine.drawEveryFrame, "Rasterise every frame, not only those that are looked at");
}

}  // namespace
}  // namespace twofold

int main(int argc, char** argv) try {
    using namespace twofold;

    LaunchOptions launch;
    SimulatedDevice::Options machine;
    CLI::App commandLine("Twofold Orbit on a simulated machine: commands in, a line of JSON out for each");
    AddLaunchSwitches(commandLine, launch);
    AddMachineSwitches(commandLine, machine);
    // On bad switches or a request for help this macro returns from main, before any game starts.
    CLI11_PARSE(commandLine, argc, argv);

    Driver driver(launch, machine);
    // Whether the game still runs is tested first, so no further line is consumed after it quits.
    for (std::string line; driver.running() && std::getline(std::cin, line);) {
        // The flush lets a program on the other end of a pipe read each answer before sending its
        // next command.
        std::cout << Json(RunCommand(driver, line)).ToText() << std::endl;
    }
    driver.Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "twofold-drive: {}\n", failure.what());
    return EXIT_FAILURE;
}
