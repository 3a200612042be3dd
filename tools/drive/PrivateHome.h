// A fresh, empty home folder for the whole process, so that a test or a fuzzer never touches the player's own save,
// levels or settings.
#pragma once

#include <filesystem>
#include <string_view>

namespace twofold {

// Makes the folder in the temporary folder, named from `prefix`, and points the environment at it. Call before anything
// reads the environment.
std::filesystem::path MakePrivateHome(std::string_view prefix);

}  // namespace twofold
