/*
 * Works out the user's folders afresh on each call: an absolute path from an XDG variable comes
 * first, then a default under the home folder. The documents folder can also be named by the
 * user-dirs.dirs settings file, and a failure to read that file costs a warning, not the call.
 */
#include "platform/system/Folders.h"

#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>

#include <pwd.h>
#include <unistd.h>

#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold::Folders {
namespace fs = std::filesystem;
namespace {

// By the convention, a relative path counts as not set.
std::optional<fs::path> FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is turned down here too, since its first character is the terminator.
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

fs::path Home() {
    if (const auto home = FromEnvironment("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

std::optional<fs::path> DocumentsNamedIn(std::string_view settings) {
    constexpr std::string_view ASSIGNMENT = "XDG_DOCUMENTS_DIR=";
    constexpr std::string_view HOME_VARIABLE = "$HOME";
    std::optional<fs::path> folder;
    for (const std::string& line : Strings::Split(settings, '\n')) {
        const std::string_view statement = Strings::Trim(line);
        if (!statement.starts_with(ASSIGNMENT)) continue;
        std::string value;
        // Takes off the quotes and backslash escapes. With /home/user as home, "$HOME/Papers" ends
        // up as /home/user/Papers.
        std::istringstream(std::string(statement.substr(ASSIGNMENT.size()))) >> std::quoted(value);
        if (value.starts_with(HOME_VARIABLE)) value.replace(0, HOME_VARIABLE.size(), Home().string());
        // The last absolute path wins; a relative or empty value leaves an earlier one standing.
        if (value.starts_with('/')) folder = value;
    }
    return folder;
}

}  // namespace

fs::path Data() {
    fs::path folder = FromEnvironment("XDG_DATA_HOME").value_or(Home() / ".local/share") / "twofold-orbit";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path Documents() {
    const fs::path settings = FromEnvironment("XDG_CONFIG_HOME").value_or(Home() / ".config") / "user-dirs.dirs";
    std::optional<fs::path> folder;
    try {
        // A missing settings file is no error and goes straight to the default.
        if (Files::IsFile(settings)) folder = DocumentsNamedIn(Files::ReadText(settings, Files::MEBIBYTE));
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return folder.value_or(Home() / "Documents");
}

}  // namespace twofold::Folders
