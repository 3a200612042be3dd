// Packs small pictures into shared mip-mapped pages. A page lives for as long as a view of it does.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"

namespace twofold {

class Atlas {
public:
    static constexpr int MAX_PIECE_PIXELS = 496;

    // Neither side may exceed MAX_PIECE_PIXELS.
    SpriteView Add(const Image& piece);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& ShelfFor(IVec2 cell);

    TexturePtr page_;
    std::vector<Shelf> shelves_;
};

}  // namespace twofold
