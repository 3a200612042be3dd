// Rasterised glyphs, packed into a bounded number of textures. When all are full, the one that was used longest ago
// makes way.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/text/FontFace.h"

namespace twofold {

class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE_PIXELS = 1024;
    static constexpr std::size_t MAX_PAGES = 16;

    struct Picture {
        TexturePtr texture;
        Rect uv;
        Rect pixels;  // from the glyph's origin; has a clear margin, so that filtering meets no neighbour
    };

    static GlyphAtlas& Shared();

    // Valid until the next call. A picture's pixels never change, so it may wait in a batch.
    const Picture& Get(FontFace& face, std::uint32_t glyph, const GlyphRaster& raster);

    std::size_t pageCount() const { return pages_.size(); }
    // Since the atlas was made.
    std::int64_t glyphsRasterised() const { return glyphsRasterised_; }

private:
    struct Key {
        const FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        GlyphRaster raster;
        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        Picture picture;
        std::size_t page = 0;
    };

    // A row of pictures of about one height.
    struct Shelf {
        IVec2 next;
        int height;
    };

    struct Page {
        TexturePtr texture = Texture::Create(IVec2(PAGE_SIZE_PIXELS), TextureFormat::Coverage);
        std::vector<Shelf> shelves;
        std::uint64_t lastUse = 0;

        std::optional<IVec2> Reserve(IVec2 size);
    };

    Entry Store(const GlyphBitmap& bitmap);
    std::size_t MakeEmptyPage();

    std::vector<Page> pages_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t uses_ = 0;
    std::int64_t glyphsRasterised_ = 0;
};

}  // namespace twofold
