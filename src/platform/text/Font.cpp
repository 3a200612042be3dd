/*
 * Turns a font description into one shared Font, and a character in a given style into the
 * installed face that draws it. Each style has its own chain of the described, sans and CJK
 * families, whose faces are kept once found; when all three lack the character, the search widens
 * to the other installed fonts.
 */
#include "platform/text/Font.h"

#include <algorithm>
#include <array>
#include <deque>

#include "platform/text/FontFace.h"

namespace twofold {
namespace {

constexpr int BOLD_WEIGHT = 700;
constexpr int HEAVIEST_WEIGHT = 900;

bool Includes(FontStyle style, FontStyle part) {
    return (style | part) == style;
}

std::string InstalledName(const std::string& family, const std::string& language) {
    if (family != FontFamilies::CJK) return family;
    if (language == "ja") return family + " JP";
    if (language == "ko") return family + " KR";
    return family + (language == "zh-tw" ? " TC" : " SC");
}

// Bold adds 200 to the regular weight and keeps the sum between 700 and 900: 400 and 500 both give
// 700, 600 gives 800, and 900 stays.
FontFace& FindFace(const std::string& family, const FontDescription& font, FontStyle style) {
    int weight = font.weight;
    if (Includes(style, FontStyle::Bold)) weight = std::clamp(weight + 200, BOLD_WEIGHT, HEAVIEST_WEIGHT);
    return FontFace::Find(InstalledName(family, font.language), font.language, weight,
                          Includes(style, FontStyle::Italic));
}

}  // namespace

// Each face is looked up when a character first gets that far.
struct Font::Chain {
    std::array<std::string, 3> families;
    std::array<FontFace*, 3> faces{};
};

const Font* Font::Get(const FontDescription& description) {
    // A deque that grows only at its end never moves its elements, so pointers handed out earlier
    // stay valid.
    static std::deque<Font> fonts;
    const auto found = std::ranges::find(fonts, description, &Font::description_);
    return found != fonts.end() ? &*found : &fonts.emplace_back(description);
}

const Font* Font::Default() {
    static const Font* const font = Get({});
    return font;
}

Font::Font(FontDescription description) : description_(std::move(description)) {}

// Defaulted here, where Chain is complete, because unique_ptr must see the whole type to delete
// it.
Font::~Font() = default;

FontFace& Font::FaceFor(char32_t character, FontStyle style) const {
    auto& chain = chains_[static_cast<int>(style)];
    if (!chain) chain = std::make_unique<Chain>(Chain{{description_.family, FontFamilies::SANS, FontFamilies::CJK}});

    for (std::size_t i = 0; i < chain->faces.size(); ++i) {
        FontFace*& face = chain->faces[i];
        if (!face) face = &FindFace(chain->families[i], description_, style);
        if (face->GlyphOf(character) != 0) return *face;
    }
    FontFace* lastResort = FontFace::FindAnyWith(character);
    return lastResort ? *lastResort : *chain->faces.front();
}

}  // namespace twofold
