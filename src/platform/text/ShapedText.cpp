/*
 * Shape turns a source string into clusters of glyphs measured in ems. Parsed characters are
 * grouped into runs of one face and script, HarfBuzz shapes each run, and control characters get a
 * cluster without glyphs. Character indices serve as HarfBuzz cluster values, so a cluster leads
 * back to its character and format. ICU then finds the line breaks over the whole text, and they
 * are copied to the clusters. The HarfBuzz buffer and ICU iterators are static and used without a
 * lock, so shaping must stay on one thread at a time.
 */
#include "platform/text/ShapedText.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/text/FontFace.h"

namespace twofold {
namespace {

using Kind = ShapedText::Cluster::Kind;

constexpr float TAB_WIDTH_EMS = 1.2f;
// Glyphs that take no room could otherwise be piled on one spot until a frame takes minutes to draw.
constexpr int MAX_STACKED_GLYPHS = 8;

// A ligature would leave no place for a caret between its letters, and contextual forms turn "->" into an arrow.
constexpr hb_feature_t FEATURES[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// A carriage return is not one of these: AddControl makes it a blank without width, so "\r\n"
// breaks once.
bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == 0x2028 || c == 0x2029;
}

// ICU counts format characters as controls too; they are excepted here so that joiners reach the
// shaper. U+2028 and U+2029 do count, which brings them to AddControl.
bool IsControl(char32_t c) {
    return u_iscntrl(c) && u_charType(c) != U_FORMAT_CHAR;
}

// Accents, joiners and variation selectors have to be shaped together with what they follow.
bool Attaches(char32_t c) {
    return (U_GET_GC_MASK(c) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

bool IsHangulSyllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

// Neighbouring characters that one call to the shaper can take.
struct Run {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    FontFace* face = nullptr;  // null for a control character
    hb_script_t script = HB_SCRIPT_COMMON;
};

std::vector<Run> SplitIntoRuns(const RichText& rich, const Font& font, FontStyle style) {
    std::vector<Run> runs;
    for (std::uint32_t i = 0; i < rich.characters.size(); ++i) {
        const char32_t c = rich.characters[i].codePoint;
        if (IsControl(c)) {
            runs.push_back({i, i + 1});
            continue;
        }
        Run* open = runs.empty() || !runs.back().face ? nullptr : &runs.back();
        const std::uint32_t format = rich.characters[i].format;
        // A mark stays in the open run if its face has the glyph, or if it is a joiner or
        // variation selector that needs none. Any other mark goes on to the choice of face below.
        if (open && Attaches(c) &&
            (open->face->GlyphOf(c) != 0 || u_isIDIgnorable(c) || u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR))) {
            ++open->end;
            continue;
        }
        FontFace* face = &font.FaceFor(c, style | rich.formats[format].style);
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
        // Brackets, digits and blanks have the common script and fit any run of their face. In
        // "(abc" the run opens as common, takes Latin from "a", and "b" and "c" join it.
        if (open && open->face == face && open->script == HB_SCRIPT_COMMON) open->script = script;
        if (open && open->face == face && (script == open->script || script == HB_SCRIPT_COMMON)) {
            ++open->end;
        } else {
            runs.push_back({i, i + 1, face, script});
        }
    }
    return runs;
}

// The glyph range starts empty at the end of `glyphs`. AddRun extends it only while this cluster
// is the last, which keeps the ranges contiguous.
void AddCluster(ShapedText& text, std::uint32_t character, Kind kind, float advance = 0) {
    const auto glyph = static_cast<std::uint32_t>(text.glyphs.size());
    text.clusters.push_back({character, glyph, glyph, advance, kind});
}

void AddControl(ShapedText& text, std::uint32_t character) {
    const char32_t c = text.rich.characters[character].codePoint;
    AddCluster(text, character, IsLineBreak(c) ? Kind::LineBreak : Kind::Blank, c == U'\t' ? TAB_WIDTH_EMS : 0);
}

// `stacked` counts the glyphs since the pen last moved.
void AddRun(ShapedText& text, const Run& run, const std::string& language, int& stacked) {
    static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(),
                                                                                  hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index comes back with the glyphs as their cluster value, and characters that HarfBuzz
    // merges share the lowest one. An "e" at 4 with a combining accent at 5 gives one cluster, for
    // character 4.
    for (std::uint32_t i = run.begin; i < run.end; ++i) hb_buffer_add(buffer, text.rich.characters[i].codePoint, i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    hb_shape(run.face->shaper(), buffer, FEATURES, std::size(FEATURES));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float scale = run.face->emsPerUnit();
    for (unsigned i = 0; i < count; ++i) {
        const std::uint32_t character = glyphs[i].cluster;
        if (i == 0 || character != glyphs[i - 1].cluster) {
            const bool blank = u_isWhitespace(text.rich.characters[character].codePoint);
            AddCluster(text, character, blank ? Kind::Blank : Kind::Ink);
        }
        ShapedText::Cluster& cluster = text.clusters.back();
        // Of a letter followed by ten marks without advance, the letter and eight marks are kept.
        // The count carries over between runs, so a change of face alone starts no new pile.
        stacked = positions[i].x_advance > 0 ? 0 : stacked + 1;
        if (cluster.kind == Kind::Ink && stacked <= MAX_STACKED_GLYPHS) {
            const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * scale;
            text.glyphs.push_back({run.face, glyphs[i].codepoint, offset + Vec2(cluster.advance, 0)});
            // Glyph 0 means that the face lacks the character. It is stored all the same, and the
            // flag reports it.
            text.lacksGlyph |= glyphs[i].codepoint == 0;
            ++cluster.endGlyph;
        }
        cluster.advance += static_cast<float>(positions[i].x_advance) * scale;
    }
}

UBreakIterator* LineRules(const std::string& language) {
    static std::map<std::string, icu::LocalUBreakIteratorPointer> iterators;
    auto& iterator = iterators[language];
    if (iterator.isNull()) {
        UErrorCode status = U_ZERO_ERROR;
        // The strict rules keep small kana and the long-vowel mark off the start of a line.
        iterator.adoptInstead(ubrk_open(UBRK_LINE, (language + "@lb=strict").c_str(), nullptr, 0, &status));
        if (U_FAILURE(status)) throw std::runtime_error("The Unicode line-breaking rules are missing");
    }
    return iterator.getAlias();
}

// For each character, whether a line may start with it.
std::vector<bool> FindLineStarts(const RichText& rich, const std::string& language) {
    icu::UnicodeString units;
    for (const auto& character : rich.characters) units.append(static_cast<UChar32>(character.codePoint));
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* rules = LineRules(language);
    ubrk_setText(rules, units.getBuffer(), units.length(), &status);

    std::vector<bool> starts(rich.characters.size());
    int boundary = ubrk_next(rules);
    int unit = 0;
    // ICU counts UTF-16 units, so `unit` follows where character i begins. After "x" and U+1F600,
    // a blank begins at unit 3 and the next letter at 4, so the boundary at 4 marks character 3.
    // Entry 0 stays false.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const char32_t before = rich.characters[i - 1].codePoint;
        unit += U16_LENGTH(before);
        if (unit != boundary) continue;
        // Korean reads better broken at its blanks than between any two syllables.
        starts[i] = !(IsHangulSyllable(rich.characters[i].codePoint) && u_isalnum(before));
        boundary = ubrk_next(rules);
    }
    return starts;
}

}  // namespace

ShapedText ShapedText::Shape(std::string_view source, const Font& font, FontStyle style, bool readTags) {
    ShapedText text{.rich = RichText::Parse(source, readTags)};
    text.tooLong = text.rich.endOffset < source.size();
    // A source of nothing but tags also ends here, without clusters; the typesetter gives it one
    // empty line.
    if (text.rich.characters.empty()) return text;

    const std::string& language = font.description().language;
    int stacked = 0;
    for (const Run& run : SplitIntoRuns(text.rich, font, style)) {
        if (run.face) {
            AddRun(text, run, language, stacked);
        } else {
            AddControl(text, run.begin);
        }
    }
    const std::vector<bool> starts = FindLineStarts(text.rich, language);
    // Only a cluster's first character is asked, so a line cannot start inside a cluster.
    for (Cluster& cluster : text.clusters) cluster.mayStartLine = starts[cluster.character];
    return text;
}

}  // namespace twofold
