/*
 * Keeps each rasterised glyph in a page texture, and hands out its place there along with its
 * rectangle around the glyph's origin. Get looks up the face, glyph and raster settings; on a
 * miss, Store reserves room on a shelf of some page, and MakeEmptyPage adds or recycles one when
 * none has room.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>

namespace twofold {
namespace {

constexpr int MARGIN_PIXELS = 1;
constexpr int SHELF_STEP_PIXELS = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Picture& GlyphAtlas::Get(FontFace& face, std::uint32_t glyph, const GlyphRaster& raster) {
    const Key key{&face, glyph, raster};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        ++glyphsRasterised_;
        // Store runs before the insertion and may erase entries, so `found` is set afresh from
        // emplace.
        found = entries_.emplace(key, Store(face.Rasterise(glyph, raster))).first;
    }
    pages_[found->second.page].lastUse = ++uses_;
    return found->second.picture;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const IVec2 size = bitmap.size + 2 * MARGIN_PIXELS;
    // A glyph too large for a page becomes a clear picture, as does an empty bitmap. Both are
    // cached, so neither is rasterised at every use.
    if (std::max(size.x, size.y) > PAGE_SIZE_PIXELS) return Store({});

    std::optional<IVec2> place;
    std::size_t page = pages_.size();
    while (!place && page > 0) place = pages_[--page].Reserve(size);
    if (!place) {
        page = MakeEmptyPage();
        place = pages_[page].Reserve(size);
    }
    const TexturePtr& texture = pages_[page].texture;
    if (!bitmap.coverage.empty()) texture->Update(*place + MARGIN_PIXELS, bitmap.size, bitmap.coverage);
    return {{texture, texture->UvOf(*place, size), Rect::FromSize(bitmap.corner - MARGIN_PIXELS, size)}, page};
}

std::size_t GlyphAtlas::MakeEmptyPage() {
    if (pages_.size() < MAX_PAGES) {
        pages_.emplace_back();
        return pages_.size() - 1;
    }
    const std::size_t stalest = std::ranges::min_element(pages_, {}, &Page::lastUse) - pages_.begin();
    // Entries of the page must go with it, or their keys would still lead to the discarded
    // texture.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == stalest; });
    pages_[stalest] = Page{};
    return stalest;
}

std::optional<IVec2> GlyphAtlas::Page::Reserve(IVec2 size) {
    // Heights round up to a multiple of 8: 20 becomes 24, which may use shelves of 24 or 32 but
    // not 40, where too much would be wasted.
    const int height = (size.y + SHELF_STEP_PIXELS - 1) / SHELF_STEP_PIXELS * SHELF_STEP_PIXELS;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 3 / 2 && s.next.x + size.x <= PAGE_SIZE_PIXELS;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (top + height > PAGE_SIZE_PIXELS) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {{0, top}, height});
    }
    const IVec2 place = shelf->next;
    shelf->next.x += size.x;
    return place;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // `hinted` is left out, which can only cause collisions, since equality still compares it.
    std::size_t hash = reinterpret_cast<std::uintptr_t>(key.face) ^ key.glyph;
    for (const float value : {key.raster.em, key.raster.shiftX, key.raster.outlineWidth}) {
        hash = hash * 0x9E3779B97F4A7C15 + std::bit_cast<std::uint32_t>(value);
    }
    return hash;
}

}  // namespace twofold
