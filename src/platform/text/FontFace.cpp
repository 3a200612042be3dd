/*
 * Finds installed fonts through fontconfig, measures their glyphs with HarfBuzz and rasterises
 * them with FreeType. A search ends in Open, which keeps one FontFace for each combination of
 * file, index and slant, so searches that meet in the same file share a face. HarfBuzz is set up
 * when a face is made, while FreeType and its view of the file wait for the first glyph to be
 * drawn. Drawing then runs from the loaded outline through slant, shift and optional widening to
 * Fill, and any failure on the way yields an empty bitmap.
 */
#include "platform/text/FontFace.h"

#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace twofold {
namespace {

// Shears by 0x2C00 / 0x10000, about 0.17: a point 100 units above the baseline moves 17 to the
// right, and one on the baseline stays.
constexpr FT_Matrix SLANT{0x10000, 0x2C00, 0, 0x10000};  // about ten degrees, in 16.16

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

template <typename T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

using Pattern = Owned<FcPattern, FcPatternDestroy>;
using Glyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

// Members are destroyed from the last up, so the faces close before the libraries do.
struct Installed {
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> rasteriser;
    Owned<FcFontSet, FcFontSetDestroy> lastResorts;
    // Map nodes never move, so references to faces survive the adding of others.
    std::map<std::tuple<std::string, int, bool>, FontFace> faces;
};

Installed& installed() {
    static Installed fonts;
    return fonts;
}

FT_Library Rasteriser() {
    if (!installed().rasteriser) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start the glyph rasteriser");
        installed().rasteriser.reset(library);
    }
    return installed().rasteriser.get();
}

const FcChar8* Chars(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Both substitutions have to precede a match or sort: the first applies the configured rules, the
// second fills in what is still unset. Outlines without colour are asked for because Rasterise
// draws nothing else, but the request only ranks fonts and excludes none.
Pattern Request(const std::string& family, const std::string& language, int weight, bool italic) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Chars(family));
    FcPatternAddString(pattern.get(), FC_LANG, Chars(language));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    FcConfigSubstitute(installed().config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// A missing property reads as 0, which is the first face of a file for FC_INDEX and FC_SLANT_ROMAN
// for FC_SLANT.
int IntegerOf(const FcPattern* font, const char* property) {
    int value = 0;
    FcPatternGetInteger(font, property, 0, &value);
    return value;
}

bool FlagOf(const FcPattern* font, const char* property) {
    FcBool value = FcFalse;
    FcPatternGetBool(font, property, 0, &value);
    return value == FcTrue;
}

// The character set still belongs to the pattern and must not be destroyed here.
bool CanDraw(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character) && FlagOf(font, FC_OUTLINE) && !FlagOf(font, FC_COLOR);
}

// The path belongs to the pattern, so it is copied before the caller lets go of that. A slanted
// face gets an entry of its own beside the upright one from the same file. try_emplace builds the
// face in place, as it can be neither copied nor moved, and only when the key is new.
FontFace& Open(const FcPattern* font, bool slanted) {
    FcChar8* path = nullptr;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("No font is installed");
    }
    const std::string file = reinterpret_cast<const char*>(path);
    const int index = IntegerOf(font, FC_INDEX);
    return installed().faces.try_emplace({file, index, slanted}, file, index, slanted).first->second;
}

// FreeType's 26.6 format counts 64ths of a pixel, so 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

// Leaves the glyph as it is when stroking fails.
Glyph Widened(Glyph glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Rasteriser(), &stroker) != 0) return glyph;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // FT_Glyph_StrokeBorder replaces the pointer and frees the old glyph when it succeeds, and
    // leaves both alone when it fails. Ownership is therefore given up before the call and taken
    // back after it. The outside border is a filled shape that is larger by `pixels` on each side,
    // not a ring.
    FT_Glyph widened = glyph.release();
    FT_Glyph_StrokeBorder(&widened, stroker, false, true);
    FT_Stroker_Done(stroker);
    return Glyph(widened);
}

GlyphBitmap Fill(FT_Outline& outline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    GlyphBitmap bitmap;
    // Rounds outwards to whole pixels: edges at -10 and 100 in 64ths give -1 and 2, a width of 3.
    // A glyph without ink, such as a space, has no size and returns early.
    bitmap.corner = IVec2(box.xMin >> 6, box.yMin >> 6);
    bitmap.size = IVec2((box.xMax + 63) >> 6, (box.yMax + 63) >> 6) - bitmap.corner;
    if (bitmap.size.x <= 0 || bitmap.size.y <= 0) return {};

    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
    // Moves by whole pixels only, so the fraction from shiftX survives in the coverage. FreeType
    // draws over what the buffer holds, which the resize above has set to zero, and a positive
    // pitch puts the top row first.
    FT_Outline_Translate(&outline, -FT_Pos{bitmap.corner.x} * 64, -FT_Pos{bitmap.corner.y} * 64);
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.size.y),
                           .width = static_cast<unsigned>(bitmap.size.x),
                           .pitch = bitmap.size.x,
                           .buffer = bitmap.coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    return FT_Outline_Get_Bitmap(Rasteriser(), &outline, &target) == 0 ? bitmap : GlyphBitmap{};
}

}  // namespace

FontFace& FontFace::Find(const std::string& family, const std::string& language, int weight, bool italic) {
    FcResult result;
    const Pattern request = Request(family, language, weight, italic);
    const Pattern match(FcFontMatch(installed().config.get(), request.get(), &result));
    // The match reports a slant even when it only suggests faking one, so the matrix tells the two apart.
    FcMatrix* fakeSlant = nullptr;
    // Without a match this is false, and Open throws on the null pattern.
    const bool slanted = italic && match &&
                         (IntegerOf(match.get(), FC_SLANT) == FC_SLANT_ROMAN ||
                          FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &fakeSlant) == FcResultMatch);
    return Open(match.get(), slanted);
}

// The sorted list is made once, for a regular sans, and searched from the nearest font on. The
// face found is upright whatever style the text has.
FontFace* FontFace::FindAnyWith(char32_t character) {
    auto& fonts = installed().lastResorts;
    if (!fonts) {
        FcResult result;
        const Pattern request = Request("sans-serif", "en", 400, false);
        fonts.reset(FcFontSort(installed().config.get(), request.get(), FcTrue, nullptr, &result));
        if (!fonts) return nullptr;
    }
    for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
        if (CanDraw(font, character)) return &Open(font, false);
    }
    return nullptr;
}

FontFace::FontFace(std::string file, int index, bool slanted)
    : file_(std::move(file)), index_(index), slanted_(slanted) {
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file_.c_str()));
    // The upper half of the index names an instance of a variable font.
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index_ & 0xFFFF));
    // The font holds its own reference to the face, and the face to the blob, so the local owners
    // may let go at the end.
    shaper_ = hb_font_create(face.get());
    // Named instances count from 1 in the index, where 0 means none, but from 0 in HarfBuzz:
    // 0x20001 is face 1 with HarfBuzz's instance 1.
    if (index_ >> 16 != 0) hb_font_set_var_named_instance(shaper_, (index_ >> 16) - 1);
    // The font's scale is left at its default of units per em. With 1000 of them, an advance of
    // 500 is 0.5 em.
    emsPerUnit_ = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
}

FontFace::~FontFace() {
    hb_font_destroy(shaper_);
    if (outlines_) FT_Done_Face(outlines_);
}

std::uint32_t FontFace::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_, character, &glyph) ? glyph : 0;
}

float FontFace::AdvanceInEms(std::uint32_t glyph) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(shaper_, glyph)) * emsPerUnit_;
}

GlyphBitmap FontFace::Rasterise(std::uint32_t glyph, const GlyphRaster& raster) {
    if (!outlines_ && FT_New_Face(Rasteriser(), file_.c_str(), index_, &outlines_) != 0) return {};

    // Light hinting moves points only vertically, so it does not disturb the horizontal fraction
    // in shiftX.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (raster.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    FT_Glyph loaded = nullptr;
    // The size is set on every call because one FreeType face serves all sizes. At 72 dots per
    // inch a point equals a pixel.
    if (FT_Set_Char_Size(outlines_, 0, ToFixed(raster.em), 72, 72) != 0 ||
        FT_Load_Glyph(outlines_, glyph, flags) != 0 || outlines_->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        FT_Get_Glyph(outlines_->glyph, &loaded) != 0) {
        return {};
    }
    Glyph shape(loaded);
    const FT_Vector shift{ToFixed(raster.shiftX), 0};
    // The slant comes before widening, so that the added border keeps an even thickness.
    FT_Glyph_Transform(shape.get(), slanted_ ? &SLANT : nullptr, &shift);
    if (raster.outlineWidth > 0) shape = Widened(std::move(shape), raster.outlineWidth);
    return shape ? Fill(reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline) : GlyphBitmap{};
}

}  // namespace twofold
