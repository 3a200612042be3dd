/*
 * Breaks shaped text into rows at one font size and places them in a box. The Paragraphs
 * constructor does the breaking; Measure needs no more than that, while Set may first try several
 * sizes, then cuts rows if the style asks for it and places what is left. Rows are measured
 * downwards from the top of the text, and PlaceIn turns this into the box's upward y. Lengths in
 * ems become box units through EmOf.
 */
#include "platform/text/Typesetter.h"

#include <algorithm>
#include <limits>

#include "platform/text/FontFace.h"

namespace twofold::Typesetter {
namespace {

using Kind = ShapedText::Cluster::Kind;

// The same for every face, so that a line keeps its place whichever script fills it. They put the middle of a Latin
// capital, and of a Han character, in the middle of the line.
constexpr float ASCENT_EMS = 0.965f;
constexpr float DESCENT_EMS = 0.235f;
constexpr float LINE_PITCH_EMS = 1.25f;
// A box made from a measured size must hold the text, whatever rounding happened on the way.
constexpr float FIT_TOLERANCE = 1.0005f;
constexpr char32_t ELLIPSIS = 0x2026;

// A line, as a range of clusters.
struct Row {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;     // without trailing blanks
    float em = 0;        // of its largest character
    float baseline = 0;  // down from the top of the text
    bool endsInEllipsis = false;

    float bottom() const { return baseline + em * DESCENT_EMS; }
};

int BoundedSize(int size) {
    return std::clamp(size, 1, MAX_FONT_SIZE);
}

// Zero or a negative extent means no limit. An extent of 200 allows 200.1.
float LimitOf(float extent) {
    return extent > 0 ? extent * FIT_TOLERANCE : std::numeric_limits<float>::infinity();
}

// The text broken into lines at one font size.
class Paragraphs {
public:
    // FindRowEnd takes at least one cluster, so the loop ends. An empty text, or one that ends in
    // a line break, gets a last row without clusters, where a caret can stand; `rows_` is
    // therefore never empty.
    Paragraphs(const ShapedText& text, const TextStyle& style, int fontSize, Vec2 room)
        : text_(text), style_(style), fontSize_(fontSize), limit_(LimitOf(room.x), LimitOf(room.y)) {
        for (std::size_t begin = 0; begin < text_.clusters.size(); begin = rows_.back().end) {
            AddRow(begin, FindRowEnd(begin));
        }
        if (text_.clusters.empty() || text_.clusters.back().kind == Kind::LineBreak) {
            AddRow(text_.clusters.size(), text_.clusters.size());
        }
    }

    Vec2 Size() const { return {std::ranges::max(rows_, {}, &Row::width).width, rows_.back().bottom()}; }

    // An empty text never overflows, even in a box lower than its one line.
    bool Overflows() const { return !text_.clusters.empty() && glm::any(glm::greaterThan(Size(), limit_)); }

    bool splitsWord() const { return splitsWord_; }

    void CutToFit() {
        const std::size_t rowCount = rows_.size();
        while (rows_.size() > 1 && rows_.back().bottom() > limit_.y) rows_.pop_back();
        if (style_.overflow != TextOverflow::Ellipsis) return;
        for (Row& row : rows_) {
            // A last row that was short enough still gets the mark when rows after it were
            // dropped, to show that the text goes on.
            if (row.width > limit_.x || (&row == &rows_.back() && rows_.size() < rowCount)) EndWithEllipsis(row);
        }
    }

    TextLayout PlaceIn(const Rect& box) const {
        const int alignment = static_cast<int>(style_.alignment);
        // This relies on the order of TextAlign, three to a row. Right is 5, which gives (2, 1)
        // and a share of (1, 0.5): all spare width to the left, half the spare height above. When
        // the text is larger than the box the spare room is negative, and centred text spills
        // evenly.
        const Vec2 share = Vec2(alignment % 3, alignment / 3) * 0.5f;  // of the spare room, left of and above the text
        const float top = box.max.y - (box.height() - rows_.back().bottom()) * share.y;

        TextLayout layout{.links = text_.rich.links, .fontSize = fontSize_, .lacksGlyph = text_.lacksGlyph};
        layout.characters.reserve(rows_.back().end);
        layout.glyphs.reserve(text_.glyphs.size());
        for (const Row& row : rows_) {
            PlaceRow(row, {box.min.x + (box.width() - row.width) * share.x, top - row.baseline}, layout);
        }
        layout.bounds = layout.lines.front().bounds;
        for (const auto& line : layout.lines) layout.bounds = layout.bounds.Union(line.bounds);
        return layout;
    }

private:
    float EmOf(const TextFormat& format) const {
        const auto own = static_cast<float>(fontSize_);
        // A size tag is meant for the style's own size and scales with the size on trial: 12 in a
        // text of 24 becomes 20 when 40 is tried.
        const float size = format.size > 0 ? format.size * own / static_cast<float>(BoundedSize(style_.fontSize))
                                           : format.sizeFactor * own;
        return std::min<float>(size, MAX_FONT_SIZE) * style_.font->description().sizeCorrection;
    }

    float EmOf(std::size_t cluster) const { return EmOf(text_.FormatOf(text_.clusters[cluster])); }
    float AdvanceOf(std::size_t cluster) const { return text_.clusters[cluster].advance * EmOf(cluster); }

    std::size_t OffsetOf(std::size_t cluster) const {
        if (cluster == text_.clusters.size()) return text_.rich.endOffset;
        return text_.rich.characters[text_.clusters[cluster].character].offset;
    }

    std::size_t FindRowEnd(std::size_t begin) {
        std::size_t lastChance = begin;
        float x = 0;
        for (std::size_t i = begin; i < text_.clusters.size(); ++i) {
            const ShapedText::Cluster& cluster = text_.clusters[i];
            if (cluster.kind == Kind::LineBreak) return i + 1;
            if (cluster.mayStartLine) lastChance = i;
            x += AdvanceOf(i);
            // Blanks hang over the edge instead of starting the next line.
            if (!style_.wrap || x <= limit_.x || cluster.kind == Kind::Blank || i == begin) continue;
            // In a room of 100, take "ab cde" with letters 30 wide and a blank of 10. The "c" ends
            // at 100 and fits, "d" reaches 130, and the row ends before "c", the last chance.
            // Without such a chance the word is split before the cluster that went over.
            if (lastChance > begin) return lastChance;
            splitsWord_ = true;
            return i;
        }
        return text_.clusters.size();
    }

    void AddRow(std::size_t begin, std::size_t end) {
        Row row{begin, end};
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            x += AdvanceOf(i);
            if (text_.clusters[i].kind != Kind::Ink) continue;
            // Only ink moves the width on, so blanks count once a letter follows them.
            row.width = x;
            row.em = std::max(row.em, EmOf(i));
        }
        // A row without ink takes its height from its first cluster, often the line break itself,
        // so size tags also act on empty lines.
        if (row.em == 0) row.em = begin < end ? EmOf(begin) : EmOf(TextFormat{});

        row.baseline = row.em * ASCENT_EMS;
        if (!rows_.empty()) {
            // The distance at which the two rows would touch, 1.2 ems for equal sizes, is
            // stretched to the pitch. Rows of 20 and 20 touch at 24 and stand 25 apart at a
            // spacing of 1.
            const float touching = rows_.back().em * DESCENT_EMS + row.em * ASCENT_EMS;
            const float spacing = style_.lineSpacing * style_.font->description().lineHeightCorrection;
            row.baseline = rows_.back().baseline + touching * LINE_PITCH_EMS / (ASCENT_EMS + DESCENT_EMS) * spacing;
        }
        rows_.push_back(row);
    }

    FontFace& EllipsisFace() const { return style_.font->FaceFor(ELLIPSIS, style_.fontStyle); }

    void EndWithEllipsis(Row& row) const {
        const FontFace& face = EllipsisFace();
        const std::size_t end = row.end;
        float x = face.AdvanceInEms(face.GlyphOf(ELLIPSIS)) * row.em;
        row = {row.begin, row.begin, x, row.em, row.baseline, true};
        // The mark's width is counted from the start. With a limit of 100, a mark of 20 and
        // clusters of 30, 30, a blank of 10 and 30, x runs 50, 80, 90 and stops before 120. The
        // row ends after the second cluster at a width of 80, so no blank comes before the mark.
        for (std::size_t i = row.begin; i < end && x + AdvanceOf(i) <= limit_.x; ++i) {
            x += AdvanceOf(i);
            if (text_.clusters[i].kind != Kind::Ink) continue;
            row.width = x;
            row.end = i + 1;
        }
    }

    void PlaceRow(const Row& row, Vec2 pen, TextLayout& layout) const {
        const bool endsInBreak = row.end > row.begin && text_.clusters[row.end - 1].kind == Kind::LineBreak;
        // A line ends before its break, so that a caret there stays on the line, but the break
        // still counts among its characters. The loop below must add exactly one character per
        // cluster to match `endCharacter`.
        layout.lines.push_back(
            {.begin = OffsetOf(row.begin),
             .end = OffsetOf(endsInBreak ? row.end - 1 : row.end),
             .firstCharacter = layout.characters.size(),
             .endCharacter = layout.characters.size() + row.end - row.begin,
             .bounds = {pen - Vec2(0, row.em * DESCENT_EMS), pen + Vec2(row.width, row.em * ASCENT_EMS)},
             .baseline = pen.y});

        for (std::size_t i = row.begin; i < row.end; ++i) {
            const ShapedText::Cluster& cluster = text_.clusters[i];
            const TextFormat& format = text_.FormatOf(cluster);
            const float em = EmOf(format);
            for (std::uint32_t g = cluster.firstGlyph; g < cluster.endGlyph; ++g) {
                const ShapedText::Glyph& glyph = text_.glyphs[g];
                layout.glyphs.push_back(
                    {glyph.face, glyph.id, cluster.character, pen + glyph.offset * em, em, format.color});
            }
            layout.characters.push_back({OffsetOf(i), pen.x, pen.x + cluster.advance * em, format.link});
            pen.x = layout.characters.back().right;
        }
        if (row.endsInEllipsis) {
            // Copying the last glyph gives the mark its colour and character, so both are revealed
            // together.
            TextLayout::Glyph mark = layout.glyphs.empty() ? TextLayout::Glyph{} : layout.glyphs.back();
            mark.face = &EllipsisFace();
            mark.id = mark.face->GlyphOf(ELLIPSIS);
            mark.origin = pen;
            mark.em = row.em;
            layout.glyphs.push_back(mark);
        }
    }

    // Held by reference: the text and style must outlive this object.
    const ShapedText& text_;
    const TextStyle& style_;
    int fontSize_;
    Vec2 limit_;
    std::vector<Row> rows_;
    bool splitsWord_ = false;
};

// A binary search that takes for granted that a text fitting at one size also fits at smaller
// ones. With limits of 10 and 40 and 23 as the largest fit, it tries 40, 25, 17, 21, 23 and 24.
// Rounding up matters: between 23 and 24, rounding down would try 23 forever. If nothing fits, the
// lower limit is returned untried.
int BestFitSize(const ShapedText& text, const TextStyle& style, Vec2 room) {
    int high = BoundedSize(style.bestFitMaxSize);
    int low = std::min(BoundedSize(style.bestFitMinSize), high);
    // Most texts fit at their largest size, so that is tried first.
    for (int size = high; low < high; size = (low + high + 1) / 2) {
        const Paragraphs trial(text, style, size, room);
        if (trial.Overflows() || trial.splitsWord()) {
            high = size - 1;
        } else {
            low = size;
        }
    }
    return low;
}

}  // namespace

TextLayout Set(const ShapedText& text, const TextStyle& style, const Rect& box) {
    const int fontSize = style.bestFit ? BestFitSize(text, style, box.size()) : BoundedSize(style.fontSize);
    Paragraphs paragraphs(text, style, fontSize, box.size());
    // Asked before cutting, since the rows that remain may fit and the lost text would go
    // unreported.
    const bool overflows = paragraphs.Overflows();
    if (overflows && style.overflow != TextOverflow::Spill) paragraphs.CutToFit();

    TextLayout layout = paragraphs.PlaceIn(box);
    // A word broken across lines does not fit the width either, although the lines may.
    layout.overflows = overflows || paragraphs.splitsWord() || text.tooLong;
    return layout;
}

// The height of 0 sets no limit, and neither does a width of 0. Best fit is ignored here.
Vec2 Measure(const ShapedText& text, const TextStyle& style, float width) {
    return Paragraphs(text, style, BoundedSize(style.fontSize), {width, 0}).Size();
}

}  // namespace twofold::Typesetter
