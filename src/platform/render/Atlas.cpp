#include "platform/render/Atlas.h"

#include <algorithm>
#include <optional>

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

// Free room along a shelf.
struct Gap {
    int left = 0;
    int width = 0;
};

// A row of cells of about one height. Its gaps are kept in order, and never touch one another.
struct Shelf {
    int top = 0;
    int height = 0;
    std::vector<Gap> gaps{{0, PAGE_PIXELS}};

    bool empty() const { return gaps.size() == 1 && gaps.front().width == PAGE_PIXELS; }
    bool snug(int cellHeight) const { return cellHeight <= height && cellHeight * 3 >= height * 2; }

    // Returns the left edge of the room taken.
    std::optional<int> Take(int width) {
        const auto gap = std::ranges::find_if(gaps, [&](const Gap& free) { return free.width >= width; });
        if (gap == gaps.end()) return std::nullopt;
        const int left = gap->left;
        gap->left += width;
        gap->width -= width;
        if (gap->width == 0) gaps.erase(gap);
        return left;
    }

    void GiveBack(int left, int width) {
        auto next = std::ranges::lower_bound(gaps, left, {}, &Gap::left);
        next = gaps.insert(next, {left, width});
        if (next + 1 != gaps.end() && next->left + next->width == (next + 1)->left) {
            next->width += (next + 1)->width;
            gaps.erase(next + 1);
        }
        if (next != gaps.begin() && (next - 1)->left + (next - 1)->width == next->left) {
            (next - 1)->width += next->width;
            gaps.erase(next);
        }
    }
};

// Where a cell goes on a page.
struct Place {
    int shelfTop = 0;
    int left = 0;
};

}  // namespace

struct Atlas::Page {
    TexturePtr texture = Texture::Create({PAGE_PIXELS, PAGE_PIXELS}, TextureFormat::Rgba, {.mipLevels = MIP_LEVELS});
    std::vector<Shelf> shelves;  // from the top, with no room between them

    std::optional<Place> Find(IVec2 cell) {
        for (Shelf& shelf : shelves) {
            if (!shelf.snug(cell.y)) continue;
            if (const auto left = shelf.Take(cell.x)) return Place{shelf.top, *left};
        }
        // A shelf that was given up entirely takes any height, and what it does not need stays free.
        for (auto shelf = shelves.begin(); shelf != shelves.end(); ++shelf) {
            if (!shelf->empty() || shelf->height < cell.y) continue;
            if (shelf->height > cell.y) {
                const Shelf rest{shelf->top + cell.y, shelf->height - cell.y};
                shelf->height = cell.y;
                shelf = shelves.insert(shelf + 1, rest) - 1;
            }
            return Place{shelf->top, *shelf->Take(cell.x)};
        }
        const int bottom = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (bottom + cell.y > PAGE_PIXELS) return std::nullopt;
        return Place{bottom, *shelves.emplace_back(Shelf{bottom, cell.y}).Take(cell.x)};
    }

    void GiveBack(int shelfTop, int left, int width) {
        auto shelf = std::ranges::lower_bound(shelves, shelfTop, {}, &Shelf::top);
        shelf->GiveBack(left, width);
        if (!shelf->empty()) return;
        // Empty neighbours become one, and the bottom one gives its room back to the page.
        if (shelf + 1 != shelves.end() && (shelf + 1)->empty()) {
            shelf->height += (shelf + 1)->height;
            shelves.erase(shelf + 1);
        }
        if (shelf != shelves.begin() && (shelf - 1)->empty()) {
            (shelf - 1)->height += shelf->height;
            shelf = shelves.erase(shelf) - 1;
        }
        if (shelf + 1 == shelves.end()) shelves.pop_back();
    }
};

Atlas::Piece::Piece(std::shared_ptr<Page> page, int shelf, int left, int width, SpriteView view)
    : page_(std::move(page)), shelf_(shelf), left_(left), width_(width), view_(std::move(view)) {}

Atlas::Piece::Piece(Piece&& other) noexcept
    : page_(std::move(other.page_)),
      shelf_(other.shelf_),
      left_(other.left_),
      width_(other.width_),
      view_(std::move(other.view_)) {}

Atlas::Piece& Atlas::Piece::operator=(Piece&& other) noexcept {
    if (this == &other) return *this;
    GiveUp();
    page_ = std::move(other.page_);
    shelf_ = other.shelf_;
    left_ = other.left_;
    width_ = other.width_;
    view_ = std::move(other.view_);
    return *this;
}

Atlas::Piece::~Piece() {
    GiveUp();
}

void Atlas::Piece::GiveUp() {
    if (page_) page_->GiveBack(shelf_, left_, width_);
    page_.reset();
    view_ = {};
}

// The oldest pages are filled first, so that the newer ones empty as pictures come and go.
Atlas::Piece Atlas::Add(const Image& picture) {
    const Image cell = WithGutter(picture);
    std::erase_if(pages_, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    std::shared_ptr<Page> page;
    std::optional<Place> place;
    for (const std::weak_ptr<Page>& held : pages_) {
        page = held.lock();
        place = page->Find(cell.size());
        if (place) break;
    }
    if (!place) {
        page = std::make_shared<Page>();
        pages_.push_back(page);
        place = page->Find(cell.size());
    }
    const IVec2 topLeft(place->left, place->shelfTop);
    page->texture->Update(topLeft, cell);
    SpriteView view{page->texture, page->texture->UvOf(topLeft + GUTTER_PIXELS, picture.size())};
    return {std::move(page), place->shelfTop, place->left, cell.width(), std::move(view)};
}

int Atlas::pageCount() const {
    return static_cast<int>(std::ranges::count_if(pages_, [](const auto& page) { return !page.expired(); }));
}

}  // namespace twofold
