// A text with its style: the base that interface texts and world texts share. Change the fields freely; shaping and
// layout are redone only when something that matters to them differs, and glyphs are rasterised only when drawn.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"

namespace twofold {

class Batcher;
class Material;

struct TextOutline {
    Color color = Colors::Black;
    float width = 0;  // in the box's units; 0 for none
    bool fadesWithText = true;
};

struct TextShadow {
    Color color = Colors::Clear;
    Vec2 offset{0};
};

class TextBlock : public TextStyle {
public:
    static constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();

    std::string text;
    TextOutline outline;
    TextShadow shadow;
    // Shows only this many characters, each where it stands in the whole text.
    int revealedCharacters = ALL_CHARACTERS;

    TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock();

    // Takes another text's style, keeping this one's words, outline and shadow.
    void SetStyle(const TextStyle& style) { static_cast<TextStyle&>(*this) = style; }

    // Valid until the next call. A box without width or height sets no limit on that axis; the text is aligned on it.
    const TextLayout& LayoutIn(const Rect& box) const;

    // What the text needs at `fontSize`: the width unwrapped, and the height when set in a box of that width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    // Tags do not count.
    int CharacterCount() const;
    // The revealed characters, without tags.
    std::string PlainText() const;

    // Adds the shadow, the outline and the letters, rasterised for the size at which `matrix` shows the box's space.
    // A colour tag replaces `color` but keeps its alpha.
    void DrawText(Batcher& batcher, const Material& material, const Mat4& matrix, const Rect& box, Color color) const;

private:
    struct Cache;

    std::unique_ptr<Cache> cache_;
};

}  // namespace twofold
