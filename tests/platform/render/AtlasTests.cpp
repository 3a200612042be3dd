#include <deque>
#include <random>

#include <gmock/gmock.h>

#include "platform/render/Atlas.h"

namespace twofold {
namespace {

struct Shown {
    Atlas::Piece piece;
    Pixel colour;
};

Pixel ColourOf(int number) {
    return {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8), 0x80, 0xFF};
}

// Where a piece's pixels lie on its page.
IVec2 CentreOf(const Atlas::Piece& piece) {
    const IVec2 pageSize = piece.view().texture->size();
    const Vec2 centre = piece.view().uv.centre();
    return {static_cast<int>(centre.x * pageSize.x), static_cast<int>((1 - centre.y) * pageSize.y)};
}

// Hours of play show thousands of pictures, a few dozen at a time.
TEST(Atlas, GivesTheRoomOfPiecesGivenUpToOthers) {
    constexpr int PICTURES = 3000;
    constexpr std::size_t SHOWN_AT_ONCE = 40;
    Atlas atlas;
    std::mt19937 random(7);
    std::uniform_int_distribution side(1, Atlas::MAX_PIECE_PIXELS);
    std::deque<Shown> shown;
    int mostPages = 0;
    for (int number = 0; number < PICTURES; ++number) {
        if (shown.size() == SHOWN_AT_ONCE) shown.erase(shown.begin() + static_cast<int>(random() % SHOWN_AT_ONCE));
        const Pixel colour = ColourOf(number);
        Atlas::Piece piece = atlas.Add(Image({side(random), side(random)}, colour));
        for (const Shown& other : shown) {
            const bool apart =
                other.piece.view().texture != piece.view().texture || !other.piece.view().uv.Overlaps(piece.view().uv);
            ASSERT_TRUE(apart) << number;
        }
        shown.push_back({std::move(piece), colour});
        mostPages = std::max(mostPages, atlas.pageCount());
    }
    // Were the room never given back, each page would live on for its last few pieces: three times as many.
    EXPECT_LE(mostPages, 3);

    for (const Shown& last : shown) {
        EXPECT_EQ(last.piece.view().texture->ReadPixels().at(CentreOf(last.piece).x, CentreOf(last.piece).y),
                  last.colour);
    }
}

TEST(Atlas, PageGoesWithItsLastPiece) {
    Atlas atlas;
    std::optional<Atlas::Piece> first = atlas.Add(Image({100, 100}));
    Atlas::Piece second = atlas.Add(Image({100, 100}));
    const std::weak_ptr<Texture> page = second.view().texture;
    EXPECT_EQ(first->view().texture, page.lock());

    first.reset();
    EXPECT_EQ(atlas.pageCount(), 1);
    second = {};
    EXPECT_EQ(atlas.pageCount(), 0);
    EXPECT_TRUE(page.expired());
}

}  // namespace
}  // namespace twofold
