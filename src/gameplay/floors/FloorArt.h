// The pictures that floors show, from assets/art/floors.
#pragma once

#include "platform/render/Sprite.h"

namespace twofold {

struct OutlinedSprite {
    Sprite picture;
    // A light silhouette, a little larger.
    Sprite outline;

    bool operator==(const OutlinedSprite&) const = default;
};

struct FloorArt {
    static const FloorArt& Get();

    OutlinedSprite rabbit;
    OutlinedSprite doubleRabbit;
    OutlinedSprite snail;
    OutlinedSprite doubleSnail;
    OutlinedSprite sameSpeed;
    OutlinedSprite swirl;
    OutlinedSprite swirlCW;
    OutlinedSprite arrow;
    OutlinedSprite arrowCW;
    OutlinedSprite vfx;
    OutlinedSprite checkpoint;
    OutlinedSprite checkpointLit;
    Sprite portal;
    Sprite square;
    Sprite topGlow;
    Sprite bottomGlow;
};

}  // namespace twofold
