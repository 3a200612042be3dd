// Brings a folder of rendered files up to date. What any checkout has rendered before comes from a cache, in which
// files are named after everything that went into them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compose/Catalogue.h"

namespace twofold::compose {

struct RenderOptions {
    std::filesystem::path output;
    std::filesystem::path cache;  // when it cannot be made, nothing is cached
    unsigned threads = 1;
};

struct RenderResult {
    int rendered = 0;
    int fromCache = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

// Also removes the files of pieces that no longer exist, unless the catalogue has errors.
RenderResult RenderAll(const Catalogue& catalogue, const RenderOptions& options);

std::filesystem::path UserCacheFolder();
std::filesystem::path SoundFontFile();

}  // namespace twofold::compose
