// Zip archives. Both operations happen whole or not at all, and throw FileError with the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/Files.h"

namespace twofold::Zip {

struct Entry {
    std::string name;  // inside the archive; may have folder parts
    std::filesystem::path source;
};

struct Limits {
    std::uint64_t maxBytes = 2048 * Files::MEBIBYTE;  // of all entries together, unpacked
    int maxEntries = 10'000;
    int maxFolderDepth = 16;
};

// Creates or replaces the archive. Every source must be a regular file, and every name unique and relative.
void Pack(const std::filesystem::path& archive, const std::vector<Entry>& entries);

// Creates `folder`, which must be absent or empty. Archives come from strangers, so one is refused when an entry would
// leave the folder, is a link or a device, occurs twice, or passes the limits.
void Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder, const Limits& limits = {});

}  // namespace twofold::Zip
