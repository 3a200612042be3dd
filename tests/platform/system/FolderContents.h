#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace twofold::test {

// Everything below a folder, hidden files too, by relative name.
inline std::set<std::string> FolderContents(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

}  // namespace twofold::test
