/*
 * Builds paths below the program's share folder, which is found from the location of the
 * executable and not from the working directory, and reads whole text files from there.
 */
#include "platform/system/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace twofold::Resources {
namespace {

// Worked out once: a program at /opt/x/bin/y looks below /opt/x/share.
const std::filesystem::path& ShareFolder() {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "twofold-orbit";
    return folder;
}

}  // namespace

std::filesystem::path Path(std::string_view name) {
    return ShareFolder() / "assets" / name;
}

std::filesystem::path RenderedPath(std::string_view name) {
    return ShareFolder() / "rendered" / name;
}

std::string Text(std::string_view name) {
    const std::filesystem::path path = Path(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Missing resource " + path.string());
    std::ostringstream text;
    // An empty file sets the failure bit of `text`, but still gives an empty string.
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace twofold::Resources
