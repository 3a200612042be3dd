// Everything under assets/ that is rendered: the worlds with their scores, free-standing scores, and sound recipes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "compose/render/SoundFont.h"
#include "compose/score/Score.h"
#include "levels/worlds/World.h"

namespace twofold::compose {

// One file to be rendered.
struct Piece {
    std::string file;         // under the folder of rendered files
    std::string fingerprint;  // of all that its sound depends on, the renderer aside
    std::function<void(const std::filesystem::path&, SoundFont&)> render;
};

struct ScoredWorld {
    World world;
    Score score;
};

// A faulty file costs only what is written in it.
struct Catalogue {
    std::vector<ScoredWorld> worlds;
    std::vector<Piece> pieces;
    std::vector<std::string> errors;

    static Catalogue Read(const std::filesystem::path& assets);
    // The songs of an example level's folder, named to lie beside the level.
    static Catalogue ReadExample(const std::filesystem::path& folder);
};

}  // namespace twofold::compose
