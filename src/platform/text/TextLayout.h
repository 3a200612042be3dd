// A text set into a box: its lines, characters and glyphs in the box's space (y up), and the questions that input
// fields and links ask of them. An offset is a byte offset into the source text, tags included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace twofold {

class FontFace;

struct TextLayout {
    struct Line {
        std::size_t begin = 0;  // offset of its first character
        std::size_t end = 0;    // offset of its line break, or else of what follows it
        std::size_t firstCharacter = 0;
        std::size_t endCharacter = 0;
        Rect bounds;  // without trailing blanks
        float baseline = 0;
    };

    // One place for a caret: a letter with its accents, a blank or a line break.
    struct Character {
        std::size_t offset = 0;
        float left = 0;
        float right = 0;
        int link = -1;
    };

    struct Glyph {
        FontFace* face = nullptr;
        std::uint32_t id = 0;
        std::uint32_t character = 0;  // counts code points, tags left out
        Vec2 origin{0};
        float em = 0;
        std::optional<Color> color;
    };

    std::vector<Line> lines;  // an empty text has one empty line
    std::vector<Character> characters;
    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
    Rect bounds;
    int fontSize = 0;  // the size that best fit chose
    bool overflows = false;
    bool lacksGlyph = false;

    bool fits() const { return !overflows && !lacksGlyph; }

    // The line on which a caret at `offset` stands.
    std::size_t LineOf(std::size_t offset) const;
    // A rectangle without width, as high as the line.
    Rect CaretRect(std::size_t offset) const;
    // The caret position nearest to a point, inside the text or not.
    std::size_t CaretAt(Vec2 point) const;
    // One rectangle for each line that the range touches; the two ends may come in either order.
    std::vector<Rect> SelectionRects(std::size_t from, std::size_t to) const;
    // The id of the link under a point.
    std::optional<std::string> LinkAt(Vec2 point) const;
};

}  // namespace twofold
