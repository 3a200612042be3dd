/*
 * Keeps moving boxes in a list and resting ones in hashed grids, and finds those that overlap an
 * area. Add and MarkMoved put an entry in the list, and Update files it once it has rested long
 * enough. Query tests the bounds that Update stored, so a change goes unnoticed until MarkMoved
 * and then Update have run.
 */
#include "platform/render/culling/SpatialIndex.h"

namespace twofold {
namespace {

constexpr int UPDATES_BEFORE_FILING = 8;
constexpr float SMALLEST_CELL_UNITS = 8;

// A box is filed by its centre in the finest grid whose cells are no smaller than it.
float CellSize(int level) {
    // Cells grow fourfold with each level: 8, 32, 128 and so on, up to 131072 units at level 7.
    return SMALLEST_CELL_UNITS * static_cast<float>(1 << 2 * level);
}

IVec2 CellAt(Vec2 point, int level) {
    return {FloorToInt(point.x / CellSize(level)), FloorToInt(point.y / CellSize(level))};
}

std::uint64_t KeyOf(IVec2 cell) {
    // Without the unsigned 32-bit cast, a negative y would spread its sign over the half that
    // holds x.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32 | static_cast<std::uint32_t>(cell.y);
}

}  // namespace

SpatialIndex::Entry::~Entry() {
    if (index_) index_->Remove(*this);
}

void SpatialIndex::Add(Entry& entry) {
    if (entry.index_) return;
    entry.index_ = this;
    entry.level_ = MOVING;
    entry.restedUpdates_ = 0;
    Link(entry, moving_);
}

void SpatialIndex::Remove(Entry& entry) {
    if (!entry.index_) return;
    Unlink(entry);
    entry.index_ = nullptr;
}

void SpatialIndex::MarkMoved(Entry& entry) {
    entry.restedUpdates_ = 0;
    if (!entry.index_ || entry.level_ == MOVING) return;
    Remove(entry);
    Add(entry);
}

void SpatialIndex::Update() {
    // Backwards, because filing an entry puts the last one in its place.
    for (std::size_t i = moving_.size(); i-- > 0;) {
        Entry& entry = *moving_[i];
        // The bounds are asked for once after a move. Eight updates raise the count to 8, and the
        // ninth files the entry.
        if (entry.restedUpdates_ == 0) entry.bounds_ = entry.IndexBounds();
        if (entry.restedUpdates_ < UPDATES_BEFORE_FILING) {
            ++entry.restedUpdates_;
        } else {
            File(entry);
        }
    }
}

void SpatialIndex::Query(const Rect& area, std::vector<Entry*>& found) const {
    const auto search = [&](const Bucket& bucket) {
        for (Entry* entry : bucket) {
            if (entry->bounds_.Overlaps(area)) found.push_back(entry);
        }
    };
    search(moving_);
    for (int level = 0; level < LEVELS; ++level) {
        const Grid& grid = grids_[level];
        // A box filed by its centre reaches at most half a cell beyond its own cell.
        const float reach = CellSize(level) / 2;
        const IVec2 first = CellAt(area.min - reach, level);
        const IVec2 last = CellAt(area.max + reach, level);
        const glm::dvec2 cells = glm::dvec2(last) - glm::dvec2(first) + 1.0;
        // When the area spans more cells than are filled, walking the filled ones is shorter.
        // Doubles keep the product from overflowing.
        if (cells.x * cells.y > static_cast<double>(grid.size())) {
            for (const auto& [key, bucket] : grid) search(bucket);
            continue;
        }
        for (std::int64_t y = first.y; y <= last.y; ++y) {
            for (std::int64_t x = first.x; x <= last.x; ++x) {
                if (const auto cell = grid.find(KeyOf({x, y})); cell != grid.end()) search(cell->second);
            }
        }
    }
}

void SpatialIndex::Link(Entry& entry, Bucket& bucket) {
    entry.slot_ = bucket.size();
    bucket.push_back(&entry);
}

void SpatialIndex::Unlink(Entry& entry) {
    Bucket& bucket = entry.level_ == MOVING ? moving_ : grids_[entry.level_].at(entry.cell_);
    // The last entry takes the freed slot, which also works when it is the one removed.
    bucket.back()->slot_ = entry.slot_;
    bucket[entry.slot_] = bucket.back();
    bucket.pop_back();
    // Empty cells are erased so that Query's comparison with the grid's size counts filled ones.
    if (bucket.empty() && entry.level_ != MOVING) grids_[entry.level_].erase(entry.cell_);
}

// What is too large for every grid stays in the list.
void SpatialIndex::File(Entry& entry) {
    const Vec2 size = entry.bounds_.size();
    for (int level = 0; level < LEVELS; ++level) {
        // Negated so that a NaN size fits no grid.
        if (!(size.x <= CellSize(level) && size.y <= CellSize(level))) continue;
        Unlink(entry);
        entry.level_ = level;
        entry.cell_ = KeyOf(CellAt(entry.bounds_.centre(), level));
        Link(entry, grids_[level][entry.cell_]);
        return;
    }
}

}  // namespace twofold
