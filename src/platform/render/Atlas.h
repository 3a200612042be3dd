// Packs small pictures into shared mip-mapped pages. A piece holds its room for as long as it lives, and a page lives
// for as long as a piece on it does, so that pictures can come and go for hours without the pages piling up.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace twofold {

class Atlas {
    struct Page;

public:
    static constexpr int MAX_PIECE_PIXELS = 496;

    // A picture's room on a page. Empty when default-made or moved from.
    class Piece {
    public:
        Piece() = default;
        Piece(Piece&& other) noexcept;
        Piece& operator=(Piece&& other) noexcept;
        ~Piece();

        const SpriteView& view() const { return view_; }

    private:
        friend class Atlas;
        Piece(std::shared_ptr<Page> page, int shelf, int left, int width, SpriteView view);
        void GiveUp();

        std::shared_ptr<Page> page_;
        int shelf_ = 0;
        int left_ = 0;
        int width_ = 0;
        SpriteView view_;
    };

    // Neither side may exceed MAX_PIECE_PIXELS.
    Piece Add(const Image& picture);

    // Pages that some piece still holds.
    int pageCount() const;

private:
    std::vector<std::weak_ptr<Page>> pages_;
};

}  // namespace twofold
