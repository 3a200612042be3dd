// What a level shows, as numbers: every renderer's place, size and colour, and the camera's and the screen's state.
// Two looks at the same moment of a level can then be compared, although they were reached in different ways.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/media/Image.h"

namespace twofold {

struct SceneLook {
    // Keyed by the object's path in the scene and its place among renderers of the same path.
    std::map<std::string, std::vector<float>> parts;
};

SceneLook LookOfScene();

// One line for each part that differs by more than what a frame of motion explains; empty when they match.
std::vector<std::string> Differences(const SceneLook& expected, const SceneLook& seen);

// The mean relative luminance, 0 to 1, of each cell of a grid over the screen.
std::vector<float> LuminanceGrid(const Image& picture, int columns, int rows);

}  // namespace twofold
