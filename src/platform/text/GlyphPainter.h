// Draws glyphs as sharply as their place on screen allows. Upright text of a steady size is rasterised for exactly
// that size and laid on whole pixels. Text that turns, grows or glides is filtered from a ladder of sizes, so that
// animating it neither jitters nor rasterises in every frame. Private to this folder.
#pragma once

#include <cstdint>

#include "platform/render/Batcher.h"
#include "platform/text/TextLayout.h"

namespace twofold {

// Where a text was last drawn.
struct TextPlacement {
    Mat4 toPixels{0};
    std::int64_t frame = -2;
};

class GlyphPainter {
public:
    // Compares with `last` to see whether the text is moving, and updates it.
    GlyphPainter(Batcher& batcher, const Material& material, const Mat4& matrix, TextPlacement& last);

    // `offset` and `outlineWidth` are in the layout's units.
    void Paint(const TextLayout::Glyph& glyph, Vec2 offset, float outlineWidth, Color color) const;

private:
    void PaintOnPixels(const TextLayout::Glyph& glyph, Vec2 origin, float outlineWidth, Color color) const;
    void PaintFiltered(const TextLayout::Glyph& glyph, Vec2 origin, float outlineWidth, Color color) const;
    Vec2 ToPixels(Vec2 point) const { return toPixels_ * Vec4(point, 0, 1); }

    Batcher& batcher_;
    const Material& material_;
    const Mat4& matrix_;
    Mat4 toPixels_;
    Rect visiblePixels_;
    float pixelsPerUnit_ = 0;
    bool flat_ = false;  // no perspective
    bool uprightAndSteady_ = false;
    bool resting_ = false;
};

}  // namespace twofold
