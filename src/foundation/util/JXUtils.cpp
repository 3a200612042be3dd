/*
 * Converts colours to and from hexadecimal text, parses and cleans short texts, and offers a few
 * lookups and a rounding helper. HexToColor reads its digit pairs through ChannelAt, which throws
 * on bad ones. In the other direction ToHex cuts fractions off through ToByte, while ToRoundedHex
 * rounds them. The functions keep no state of their own, though CycleColor draws from the shared
 * random generator.
 */
#include "foundation/util/JXUtils.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "foundation/GCNS.h"
#include "foundation/JXConstants.h"
#include "platform/device/Process.h"
#include "platform/math/Random.h"
#include "platform/system/Files.h"
#include "platform/system/Strings.h"

namespace twofold::JXUtils {
namespace {

constexpr std::size_t RGB_DIGITS = 6;

constexpr std::array CYCLE_PALETTE{Color::Rgb(0xC65B4A), Color::Rgb(0xC67F4A), Color::Rgb(0x4AC6A7),
                                   Color::Rgb(0x4AA2C6), Color::Rgb(0x4A79C6), Color::Rgb(0x4A4AC6),
                                   Color::Rgb(0x734AC6), Color::Rgb(0x964AC6), Color::Rgb(0xB64AC6),
                                   Color::Rgb(0xC64AA4), Color::Rgb(0xC64A7F)};

// Reads two digits as a value from 0 to 1: "C6" is 198 / 255, about 0.776. The pair is trimmed, so
// a blank beside a single digit is accepted.
float ChannelAt(std::string_view hex, std::size_t offset) {
    const std::string_view digits = Strings::Trim(hex.substr(offset, 2));
    // The test for emptiness is needed because IsHex is true for an empty text, as a pair of
    // blanks becomes after trimming.
    if (hex.size() < offset + 2 || digits.empty() || !IsHex(digits)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", hex));
    }
    int byte = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
    return static_cast<float>(byte) / 255;
}

}  // namespace

Color HexToColor(std::string_view hex) {
    if (hex.size() < RGB_DIGITS) return Colors::Black;
    // Six digits mean full opacity. Seven throw, because the alpha pair is incomplete, and
    // anything after the eighth is ignored.
    return {ChannelAt(hex, 0), ChannelAt(hex, 2), ChannelAt(hex, 4), hex.size() == RGB_DIGITS ? 1 : ChannelAt(hex, 6)};
}

std::string ToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ToRoundedHex(Color color) {
    // A channel of 0.999 comes to 254.745, which gives FF here but FE in ToHex.
    const auto byte = [](float channel) { return RoundToInt(twofold::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::uint8_t ToByte(float channel) {
    // Clamping comes first because converting a float outside the range of the integer type is
    // undefined. Cutting off the fraction means that 255 needs a full channel.
    return static_cast<std::uint8_t>(twofold::Clamp01(channel) * 255);
}

Color GetColor(PlanetColor planetColor) {
    return JXConstants::data().GetPlanetColor(planetColor);
}

Color CycleColor(Color current) {
    // Draws again until the colour differs. The palette's colours are all distinct, so there is
    // always another to find; a current colour from outside the palette accepts the first draw.
    for (;;) {
        const Color drawn = CYCLE_PALETTE[Random::Shared().Integer(0, CYCLE_PALETTE.size())];
        if (drawn != current) return drawn;
    }
}

bool IsHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

bool IsDigitsOnly(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

Vec2 StringToVector2(std::string_view text) {
    // The brackets are removed only as a pair. Pieces after the second are ignored, so "(1,2,3)"
    // gives (1, 2).
    const bool bracketed = text.starts_with('(') && text.ends_with(')');
    const std::vector<std::string> pieces = Strings::Split(bracketed ? text.substr(1, text.size() - 2) : text, ',');
    const std::optional<float> x = Strings::ParseFloat(pieces[0]);
    const std::optional<float> y = pieces.size() > 1 ? Strings::ParseFloat(pieces[1]) : std::nullopt;
    if (!x || !y) throw std::invalid_argument(fmt::format("\"{}\" is not a pair of numbers", text));
    return {*x, *y};
}

// Copies a tag's characters like the rest and cuts them off again at its closing bracket: "a<b>c"
// grows to "a<b", shrinks to "a" and ends as "ac". An opening bracket that is never closed
// therefore stays in the text.
std::string RemoveRichTags(std::string_view text) {
    std::string plain;
    std::size_t tagStart = std::string::npos;
    for (const char character : text) {
        // A later opening bracket moves the start, so "1 < 2 <b>x" loses just the tag and becomes
        // "1 < 2 x".
        if (character == '<') tagStart = plain.size();
        if (character == '>' && tagStart != std::string::npos) {
            // Clearing the start along with the cut keeps a further closing bracket as ordinary
            // text.
            plain.resize(std::exchange(tagStart, std::string::npos));
        } else {
            plain += character;
        }
    }
    return plain;
}

std::string BreakRichText(std::string_view text) {
    std::string broken;
    for (const char character : text) {
        const bool bracket = character == '<' || character == '>';
        // A bracket that already follows a backslash gets no second one, so applying the function
        // again changes nothing.
        if (bracket && !broken.empty() && broken.back() != '\\') broken += '\\';
        broken += character;
    }
    return broken;
}

bool IsXtra(std::string_view worldKey) {
    return worldKey.starts_with('X') || worldKey == GCNS::SOLSTICE_WORLD;
}

std::filesystem::path GetAvailableDirectoryName(const std::filesystem::path& directoryPath) {
    std::filesystem::path candidate = directoryPath;
    // If "Levels" is taken, it tries "Levels0", then "Levels1". Nothing reserves the name, so the
    // result holds only for the moment of the check.
    for (int number = 0; Files::Exists(candidate); ++number)
        candidate = directoryPath.string() + std::to_string(number);
    return candidate;
}

bool CheckForProcess(std::string_view processName) {
    return Process::AnyNamed(processName);
}

float CeilToNearestMultiple(float value, float multiple) {
    const float nearest = std::nearbyint(value / multiple) * multiple;
    // Keeps a small float error from costing a whole step: for multiples of 1, 2.0004 gives 2
    // rather than 3, while 2.3 gives 3. The margin is absolute, so multiples below 0.002 round to
    // the nearest. The multiple must not be 0.
    return WithinSmallMargin(nearest, value) ? nearest : std::ceil(value / multiple) * multiple;
}

}  // namespace twofold::JXUtils
