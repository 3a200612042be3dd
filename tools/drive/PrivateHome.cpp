/*
 * Gives the process a new home by changing its environment variables, which child processes
 * inherit too.
 */
#include "drive/PrivateHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace twofold {

std::filesystem::path MakePrivateHome(std::string_view prefix) {
    std::string pattern = std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX");
    // mkdtemp replaces the six X characters in place, so the pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    setenv("HOME", pattern.c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    // Left set, these could override HOME and LANG.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR", "DISPLAY",
                             "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        unsetenv(name);
    }
    return pattern;
}

}  // namespace twofold
