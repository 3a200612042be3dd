// A font asset: an installed family, the fallbacks for what it lacks, and its own size and line-height correction.
#pragma once

#include <memory>
#include <string>

namespace twofold {

class FontFace;

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

namespace FontFamilies {
inline constexpr const char* SANS = "Inter";
// Takes the regional variant that suits the font's language.
inline constexpr const char* CJK = "Noto Sans CJK";
inline constexpr const char* ROUNDED = "Comfortaa";
}  // namespace FontFamilies

struct FontDescription {
    std::string family = FontFamilies::SANS;
    // "en", "zh-cn", "zh-tw", "ja", "ko"...: picks the Han forms and the line-breaking rules.
    std::string language = "en";
    // Of the regular style: 400 is normal, 700 bold.
    int weight = 500;
    // The em is the font size times this.
    float sizeCorrection = 1;
    // Multiplies the distance between lines, which is 1.25 em at a line spacing of 1.
    float lineHeightCorrection = 1;

    bool operator==(const FontDescription&) const = default;
};

// Fonts live as long as the process and equal descriptions give the same font, so they are held and compared as
// plain pointers. No file is opened until a text needs it. Main thread only.
class Font {
public:
    static const Font* Get(const FontDescription& description);
    // The sans family, uncorrected. Like every font it covers Latin, Cyrillic, Chinese, Japanese and Korean.
    static const Font* Default();

    explicit Font(FontDescription description);
    ~Font();

    const FontDescription& description() const { return description_; }

    // The first face of the fallback chain that has the character; the chain's first face when none has.
    FontFace& FaceFor(char32_t character, FontStyle style) const;

private:
    struct Chain;

    FontDescription description_;
    mutable std::unique_ptr<Chain> chains_[4];  // by style
};

}  // namespace twofold
