// One font file, for shaping and rasterising, and the search among the installed ones. Private to this folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

struct hb_font_t;
struct FT_FaceRec_;

namespace twofold {

// How a glyph is to be rasterised. Lengths are in pixels.
struct GlyphRaster {
    float em = 0;
    float shiftX = 0;  // the fraction of a pixel by which the origin lies right of a pixel's edge
    float outlineWidth = 0;
    bool hinted = false;  // moves horizontal edges onto pixel rows

    bool operator==(const GlyphRaster&) const = default;
};

struct GlyphBitmap {
    IVec2 corner{0};  // bottom left, from the glyph's origin, y up
    IVec2 size{0};
    std::vector<std::uint8_t> coverage;  // top row first
};

// Faces live as long as the process.
class FontFace {
public:
    // The nearest installed match. Throws when the machine has no font at all.
    static FontFace& Find(const std::string& family, const std::string& language, int weight, bool italic);
    // Any installed face that has the character, or null.
    static FontFace* FindAnyWith(char32_t character);

    FontFace(std::string file, int index, bool slanted);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    // 0 when the face lacks the character.
    std::uint32_t GlyphOf(char32_t character) const;
    float AdvanceInEms(std::uint32_t glyph) const;
    GlyphBitmap Rasterise(std::uint32_t glyph, const GlyphRaster& raster);

    hb_font_t* shaper() const { return shaper_; }
    float emsPerUnit() const { return emsPerUnit_; }

private:
    std::string file_;
    int index_;
    bool slanted_;  // stands in for an italic that the family does not have
    hb_font_t* shaper_ = nullptr;
    float emsPerUnit_ = 0;
    FT_FaceRec_* outlines_ = nullptr;  // opened for the first glyph drawn
};

}  // namespace twofold
