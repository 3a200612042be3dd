// A text turned into glyphs, with the places where a line may end. Lengths are in ems, so one shaping serves every
// size that best fit tries. Private to this folder.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/text/RichText.h"

namespace twofold {

struct ShapedText {
    struct Glyph {
        FontFace* face = nullptr;
        std::uint32_t id = 0;
        Vec2 offset{0};  // from the start of its cluster
    };

    // The glyphs of characters that cannot be parted.
    struct Cluster {
        enum class Kind : std::uint8_t { Ink, Blank, LineBreak };

        std::uint32_t character = 0;  // its first, as an index into `rich.characters`
        std::uint32_t firstGlyph = 0;
        std::uint32_t endGlyph = 0;
        float advance = 0;
        Kind kind = Kind::Ink;
        bool mayStartLine = false;
    };

    RichText rich;
    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
    bool lacksGlyph = false;
    bool tooLong = false;

    static ShapedText Shape(std::string_view source, const Font& font, FontStyle style, bool readTags);

    const TextFormat& FormatOf(const Cluster& cluster) const {
        return rich.formats[rich.characters[cluster.character].format];
    }
};

}  // namespace twofold
