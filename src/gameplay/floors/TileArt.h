// The tiles of a path, drawn from their geometry. A tile is a hub with an arm towards each neighbour; arms meet halfway
// between floors, where they join into one ribbon. Tiles are grey, to be tinted.
#pragma once

#include <vector>

#include "levels/model/LevelEnums.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace twofold {

struct TileShape {
    // Degrees clockwise from the tile's own up.
    float entryBearing = 270;
    float exitBearing = 90;
    // The two ends of a path have one arm each.
    bool hasEntry = true;
    bool hasExit = true;
    bool midSpin = false;
    // Without the lamp on its hub, to make room for an icon.
    bool bare = false;
    // For floors 1.5 units apart rather than 1.
    bool big = true;

    bool operator==(const TileShape&) const = default;
};

namespace TileArt {

// Tiles that look alike share one sprite, for as long as a floor shows it or its pixels are kept.
Sprite Get(const TileShape& shape, TrackStyle style, Color edge);

// A polygon around the tile, in its own space.
std::vector<Vec2> Outline(const TileShape& shape);

}  // namespace TileArt
}  // namespace twofold
