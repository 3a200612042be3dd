#include "platform/render/Atlas.h"

namespace twofold {
namespace {

constexpr int PAGE_PIXELS = 2048;
constexpr int MIP_LEVELS = 4;
// Cells lie on the coarsest level's texels and keep half a texel free all round, so neighbours never mix.
constexpr int CELL_STEP_PIXELS = 1 << MIP_LEVELS;
constexpr int GUTTER_PIXELS = CELL_STEP_PIXELS / 2;

// The gutter repeats the piece's edge, so that pieces drawn side by side show no seam.
Image WithGutter(const Image& piece) {
    Image cell((piece.size() + 2 * GUTTER_PIXELS + CELL_STEP_PIXELS - 1) / CELL_STEP_PIXELS * CELL_STEP_PIXELS);
    for (int y = 0; y < cell.height(); ++y) {
        const int sourceY = std::clamp(y - GUTTER_PIXELS, 0, piece.height() - 1);
        for (int x = 0; x < cell.width(); ++x) {
            cell.at(x, y) = piece.at(std::clamp(x - GUTTER_PIXELS, 0, piece.width() - 1), sourceY);
        }
    }
    return cell;
}

}  // namespace

SpriteView Atlas::Add(const Image& piece) {
    const Image cell = WithGutter(piece);
    Shelf& shelf = ShelfFor(cell.size());
    const IVec2 topLeft(shelf.usedWidth, shelf.top);
    shelf.usedWidth += cell.width();
    page_->Update(topLeft, cell);
    return {page_, page_->UvOf(topLeft + GUTTER_PIXELS, piece.size())};
}

Atlas::Shelf& Atlas::ShelfFor(IVec2 cell) {
    for (Shelf& shelf : shelves_) {
        const bool snug = cell.y <= shelf.height && cell.y * 3 >= shelf.height * 2;
        if (snug && shelf.usedWidth + cell.x <= PAGE_PIXELS) return shelf;
    }
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (!page_ || top + cell.y > PAGE_PIXELS) {
        page_ = Texture::Create({PAGE_PIXELS, PAGE_PIXELS}, TextureFormat::Rgba, {.mipLevels = MIP_LEVELS});
        shelves_.clear();
        top = 0;
    }
    return shelves_.emplace_back(Shelf{top, cell.y});
}

}  // namespace twofold
