// The user's folders, by the XDG conventions.
#pragma once

#include <filesystem>

namespace twofold::Folders {

// Where saves, preferences and working files are kept. Created on demand; if that fails, so does writing there.
std::filesystem::path Data();

// The user's documents. It need not exist.
std::filesystem::path Documents();

}  // namespace twofold::Folders
