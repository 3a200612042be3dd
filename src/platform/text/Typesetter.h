// Breaks a shaped text into lines and places them in a box. Private to this folder.
#pragma once

#include "platform/text/ShapedText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"

namespace twofold::Typesetter {

TextLayout Set(const ShapedText& text, const TextStyle& style, const Rect& box);

// The room that the text takes at the style's own font size. A width of 0 sets no limit.
Vec2 Measure(const ShapedText& text, const TextStyle& style, float width);

}  // namespace twofold::Typesetter
