// The settings that decide where the characters of a text go.
#pragma once

#include "platform/text/Font.h"

namespace twofold {

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// What becomes of text that the box cannot hold. The first line is always kept.
enum class TextOverflow {
    Spill,     // drawn outside the box
    Truncate,  // lines below the box are left out
    Ellipsis,  // the same, and a line that is too long or the last one shown ends in "…"
};

struct TextStyle {
    const Font* font = Font::Default();
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Regular;
    float lineSpacing = 1;
    TextAlign alignment = TextAlign::Centre;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Spill;
    bool richText = true;

    // Uses the largest size between the two limits that fits the box without splitting a word. Size tags scale along.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace twofold
