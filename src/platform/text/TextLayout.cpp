/*
 * Answers caret, selection and link questions about a finished layout. An offset is turned into a
 * line and then into an x by binary search, so lines and characters must be in offset order, and
 * there must be at least one line. Selections use the same CaretX as the caret, so their edges
 * meet it.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <span>

namespace twofold {
namespace {

std::span<const TextLayout::Character> CharactersOf(const TextLayout& layout, const TextLayout::Line& line) {
    return std::span(layout.characters).subspan(line.firstCharacter, line.endCharacter - line.firstCharacter);
}

// An offset inside a tag moves on to the next character: in "a<b>b", offsets 1 to 4 all give the
// left edge of the second letter. Past the last character it is that one's right edge.
float CaretX(const TextLayout& layout, const TextLayout::Line& line, std::size_t offset) {
    const auto characters = CharactersOf(layout, line);
    if (characters.empty()) return line.bounds.min.x;
    const auto next = std::ranges::lower_bound(characters, offset, {}, &TextLayout::Character::offset);
    return next != characters.end() ? next->left : characters.back().right;
}

}  // namespace

std::size_t TextLayout::LineOf(std::size_t offset) const {
    const auto after = std::ranges::upper_bound(lines, offset, {}, &Line::begin);
    return after == lines.begin() ? 0 : after - lines.begin() - 1;
}

Rect TextLayout::CaretRect(std::size_t offset) const {
    const Line& line = lines[LineOf(offset)];
    const float x = CaretX(*this, line, offset);
    return {{x, line.bounds.min.y}, {x, line.bounds.max.y}};
}

std::size_t TextLayout::CaretAt(Vec2 point) const {
    std::size_t index = 0;
    const auto border = [&] { return (lines[index].bounds.min.y + lines[index + 1].bounds.max.y) / 2; };
    while (index + 1 < lines.size() && point.y < border()) ++index;

    const auto candidates = CharactersOf(*this, lines[index]);
    for (const Character& character : candidates) {
        if (point.x < (character.left + character.right) / 2) return character.offset;
    }
    // The end of a wrapped line is also the start of the next, where the caret would then jump.
    const bool wrapped = !candidates.empty() && LineOf(lines[index].end) != index;
    return wrapped ? candidates.back().offset : lines[index].end;
}

std::vector<Rect> TextLayout::SelectionRects(std::size_t from, std::size_t to) const {
    if (from > to) std::swap(from, to);
    std::vector<Rect> rects;
    for (std::size_t index = LineOf(from), last = LineOf(to); index <= last; ++index) {
        const Line& line = lines[index];
        // CaretX clamps both ends to the line, so lines in the middle of the range are covered in
        // full.
        const Rect rect{{CaretX(*this, line, from), line.bounds.min.y}, {CaretX(*this, line, to), line.bounds.max.y}};
        if (!rect.empty()) rects.push_back(rect);
    }
    return rects;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Line& line : lines) {
        // A miss within one line goes on to the next, since tightly spaced lines can overlap.
        if (!line.bounds.Contains(point)) continue;
        for (const Character& character : CharactersOf(*this, line)) {
            if (character.link >= 0 && point.x >= character.left && point.x <= character.right) {
                return links[character.link];
            }
        }
    }
    return std::nullopt;
}

}  // namespace twofold
