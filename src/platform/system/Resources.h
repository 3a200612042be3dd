// Finds the files that ship with the program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace twofold::Resources {

// A file or folder under assets/, such as "art/planet/ball.svg". It need not exist.
std::filesystem::path Path(std::string_view name);

// A file that the build rendered: music and sounds. It need not exist.
std::filesystem::path RenderedPath(std::string_view name);

// The whole of a file under assets/. Throws when it is missing: the installation is then broken.
std::string Text(std::string_view name);

}  // namespace twofold::Resources
