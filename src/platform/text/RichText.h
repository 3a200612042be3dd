// Reads the tags that texts may carry:
//   <b> <i> <color=red> <color=#rgb|#rgba|#rrggbb|#rrggbbaa> <size=24> <size=50%> <link="id"> <a href="id">
// A tag holds until its closing tag or the end. Unknown and malformed tags stay as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/text/Font.h"

namespace twofold {

inline constexpr int MAX_FONT_SIZE = 1000;
// Whatever follows this many characters is dropped.
inline constexpr std::size_t MAX_TEXT_LENGTH = 65536;

// What the open tags make of a character.
struct TextFormat {
    FontStyle style = FontStyle::Regular;
    std::optional<Color> color;
    float size = 0;        // 0 leaves the text's own size
    float sizeFactor = 1;  // on the text's own size
    int link = -1;         // index into RichText::links

    bool operator==(const TextFormat&) const = default;
};

struct RichText {
    struct Character {
        char32_t codePoint = 0;
        std::uint32_t offset = 0;  // in the source, in bytes
        std::uint32_t format = 0;  // index into `formats`
    };

    std::vector<Character> characters;
    std::vector<TextFormat> formats;
    std::vector<std::string> links;
    std::size_t endOffset = 0;  // short of the source's size when the text was too long

    static RichText Parse(std::string_view source, bool readTags = true);
    // The text as a reader sees it.
    static std::string RemoveTags(std::string_view source);
    // A colour name, or "#" and 3, 4, 6 or 8 hexadecimal digits.
    static std::optional<Color> ParseColor(std::string_view text);

    // The first `count` characters, without tags.
    std::string PlainText(std::size_t count = MAX_TEXT_LENGTH) const;
};

}  // namespace twofold
