/*
 * Keeps a text's shaping, layout and measured sizes, and draws it. Each query first goes through
 * Cache::For, which compares the present text and style with those last seen and drops what they
 * outdate; the query then computes what is lacking. Since the fields are public and announce no
 * change, reading the cache without For could return stale results.
 */
#include "platform/text/TextBlock.h"

#include <algorithm>
#include <optional>

#include "platform/text/GlyphPainter.h"
#include "platform/text/Typesetter.h"

namespace twofold {

struct TextBlock::Cache {
    std::string text;
    std::optional<TextStyle> style;
    ShapedText shaped;

    Rect box;
    std::optional<TextLayout> layout;
    std::optional<float> preferredWidth;
    float measuredWidth = 0;
    std::optional<float> preferredHeight;

    TextPlacement placement;

    // Drops what the block's present text and style have made stale.
    Cache& For(const TextBlock& block) {
        const bool sameText = text == block.text;
        // Only the TextStyle part is compared, so a new outline, shadow or reveal count costs no
        // layout. `style` is empty at first, which makes the first call shape even an empty text.
        if (sameText && style == static_cast<const TextStyle&>(block)) return *this;

        if (!sameText || !style || style->font != block.font || style->fontStyle != block.fontStyle ||
            style->richText != block.richText) {
            // A changed size or alignment does not lead here, because shaped lengths are in ems.
            // The new text and style are recorded only after shaping, so if Shape throws, the next
            // call tries again.
            shaped = ShapedText::Shape(block.text, *block.font, block.fontStyle, block.richText);
            text = block.text;
        }
        style = block;
        layout.reset();
        preferredWidth.reset();
        preferredHeight.reset();
        return *this;
    }
};

TextBlock::TextBlock() : cache_(std::make_unique<Cache>()) {}

TextBlock::~TextBlock() = default;

const TextLayout& TextBlock::LayoutIn(const Rect& box) const {
    Cache& cache = cache_->For(*this);
    if (!cache.layout || cache.box != box) {
        cache.layout = Typesetter::Set(cache.shaped, *this, box);
        cache.box = box;
    }
    return *cache.layout;
}

float TextBlock::PreferredWidth() const {
    Cache& cache = cache_->For(*this);
    if (!cache.preferredWidth) cache.preferredWidth = Typesetter::Measure(cache.shaped, *this, 0).x;
    return *cache.preferredWidth;
}

float TextBlock::PreferredHeight(float width) const {
    Cache& cache = cache_->For(*this);
    // Only the last width is remembered; asking for two widths in turn measures each time.
    if (!cache.preferredHeight || cache.measuredWidth != width) {
        cache.preferredHeight = Typesetter::Measure(cache.shaped, *this, width).y;
        cache.measuredWidth = width;
    }
    return *cache.preferredHeight;
}

int TextBlock::CharacterCount() const {
    return static_cast<int>(cache_->For(*this).shaped.rich.characters.size());
}

std::string TextBlock::PlainText() const {
    // A negative count would become a huge unsigned one and return the whole text.
    return cache_->For(*this).shaped.rich.PlainText(std::max(revealedCharacters, 0));
}

void TextBlock::DrawText(Batcher& batcher, const Material& material, const Mat4& matrix, const Rect& box,
                         Color color) const {
    const std::vector<TextLayout::Glyph>& glyphs = LayoutIn(box).glyphs;
    const GlyphPainter painter(batcher, material, matrix, cache_->placement);
    const auto paintAll = [&](Vec2 offset, float outlineWidth, const auto& colorFor) {
        for (const TextLayout::Glyph& glyph : glyphs) {
            // Stopping here relies on glyphs being in character order, as the typesetter places
            // them.
            if (static_cast<int>(glyph.character) >= revealedCharacters) break;
            const Color fill = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
            painter.Paint(glyph, offset, outlineWidth, colorFor(fill));
        }
    };
    // What lies under the letters fades faster than they do, or it would show through and darken them.
    const auto under = [](Color own, Color fill) { return own.WithAlpha(own.a * fill.a * fill.a); };

    // The squared fade gives an opaque shadow an alpha of 0.25 under letters at 0.5. The passes
    // run from back to front, and the shadow takes the outline's width to match the outlined
    // letters.
    if (shadow.color.a > 0) {
        paintAll(shadow.offset, outline.width, [&](Color fill) { return under(shadow.color, fill); });
    }
    if (outline.width > 0) {
        paintAll({0, 0}, outline.width,
                 [&](Color fill) { return outline.fadesWithText ? under(outline.color, fill) : outline.color; });
    }
    paintAll({0, 0}, 0, [](Color fill) { return fill; });
}

}  // namespace twofold
