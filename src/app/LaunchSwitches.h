// The command-line switches of every program that starts the game. Only a main file includes this: it is slow to
// compile.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "app/Launch.h"

namespace twofold {

// `options` is filled when the command line is parsed.
inline void AddLaunchSwitches(CLI::App& commandLine, LaunchOptions& options) {
    const auto chooseBuild = [&options](const std::string& name) {
        const std::optional<Build> build = BuildSwitches::ParseBuild(name);
        if (!build) throw CLI::ValidationError("--build", "there is no build named " + name);
        options.build = *build;
    };
    commandLine.add_option("--scene", options.scene, "The first scene")->type_name("NAME")->capture_default_str();
    commandLine.add_option_function<std::string>("--build", chooseBuild, "Which build's switches are set")
        ->type_name("phone|desktop|web|lofi")
        ->default_str("phone");
    commandLine.add_flag("--dev", options.developmentRun, "A development run");
}

}  // namespace twofold
