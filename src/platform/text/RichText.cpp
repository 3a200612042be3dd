/*
 * Splits marked-up text into characters, each with its offset in the source and the index of its
 * format. Parse walks the source once: LeadingTag cuts out a possible tag, TagReader accepts or
 * refuses it, and a refused one stays in the text as ordinary characters. Every kind of tag has
 * its own stack, and a new format is put together from their innermost values when the next
 * character arrives.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"

namespace twofold {
namespace {

using Strings::EqualIgnoringCase;

// Long enough for a link's address; keeps the search for the end of a tag short.
constexpr std::size_t MAX_TAG_BYTES = 2048;
// Tags nested deeper than this are still paired up, but change nothing.
constexpr std::size_t MAX_TAG_DEPTH = 64;

// Each value is 0xRRGGBB. Names match without regard to case.
constexpr std::pair<std::string_view, std::uint32_t> COLOR_NAMES[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

// The length check keeps a lone quote from serving as both the opening and the closing one.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// A tag sets one of the two, and the other keeps its neutral value: "150%" gives a factor of 1.5,
// "30" an absolute size of 30.
struct Size {
    float absolute = 0;
    float factor = 1;
};

std::optional<Size> ParseSize(std::string_view text) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    // Asking for a leading digit shuts out signs, "inf" and "nan", which from_chars would
    // otherwise accept in part.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;

    double number = MAX_FONT_SIZE;  // stays when the digits are beyond a double
    // The whole text must be used up, so "12px" is refused, and so is "1e3" because the format is
    // fixed.
    if (std::from_chars(text.begin(), text.end(), number, std::chars_format::fixed).ptr != text.end()) {
        return std::nullopt;
    }
    const auto bounded = static_cast<float>(std::clamp<double>(number, 1, MAX_FONT_SIZE));
    return percent ? Size{.factor = bounded / 100} : Size{.absolute = bounded};
}

// The values of the open tags of one kind. Kinds are independent, so tags need not nest properly.
template <typename T>
class OpenTags {
public:
    // No value means that the tag's argument could not be read; the tag is then refused and the
    // depth stays as it was.
    bool Open(const std::optional<T>& value) {
        if (!value) return false;
        if (depth_++ < MAX_TAG_DEPTH) values_.push_back(*value);
        return true;
    }

    bool Close() {
        if (depth_ == 0) return false;
        // values_ holds the smaller of depth_ and MAX_TAG_DEPTH. The 65th open tag raises only the
        // depth, so closing it brings the depth back to 64 and must not remove the 64th value.
        if (--depth_ < MAX_TAG_DEPTH) values_.pop_back();
        return true;
    }

    std::optional<T> innermost() const { return values_.empty() ? std::nullopt : std::optional(values_.back()); }

private:
    std::vector<T> values_;
    std::size_t depth_ = 0;
};

// Holds the tags open at the current point of the source. Link values are views into that source,
// which has to outlive the reader; Format copies them when it adds to `links`.
class TagReader {
public:
    // `tag` is what stands between the angle brackets. False when it is to stay as text.
    bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

    // Adds the innermost link to `links` when a character first falls inside it.
    TextFormat Format(std::vector<std::string>& links) const {
        const Size size = sizes_.innermost().value_or(Size{});
        TextFormat format{
            .style = bold_.innermost().value_or(FontStyle::Regular) | italic_.innermost().value_or(FontStyle::Regular),
            .color = colors_.innermost(),
            .size = size.absolute,
            .sizeFactor = size.factor};
        if (const auto link = links_.innermost()) {
            // A format change inside a link, such as bold, finds the same address at the back and
            // reuses its index. Going from one address to another and back adds three entries.
            if (links.empty() || links.back() != *link) links.emplace_back(*link);
            format.link = static_cast<int>(links.size()) - 1;
        }
        return format;
    }

private:
    bool Open(std::string_view tag) {
        // The first equals sign separates name from value, so an address may contain more of them.
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return (EqualIgnoringCase(tag, "b") && bold_.Open(FontStyle::Bold)) ||
                   (EqualIgnoringCase(tag, "i") && italic_.Open(FontStyle::Italic));
        }
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (EqualIgnoringCase(name, "color")) return colors_.Open(RichText::ParseColor(value));
        if (EqualIgnoringCase(name, "size")) return sizes_.Open(ParseSize(value));
        return (EqualIgnoringCase(name, "link") || EqualIgnoringCase(name, "a href")) && links_.Open(value);
    }

    bool Close(std::string_view name) {
        if (EqualIgnoringCase(name, "b")) return bold_.Close();
        if (EqualIgnoringCase(name, "i")) return italic_.Close();
        if (EqualIgnoringCase(name, "color")) return colors_.Close();
        if (EqualIgnoringCase(name, "size")) return sizes_.Close();
        // Both spellings of a link share one stack, so either closing tag ends the innermost link.
        return (EqualIgnoringCase(name, "link") || EqualIgnoringCase(name, "a")) && links_.Close();
    }

    OpenTags<FontStyle> bold_;
    OpenTags<FontStyle> italic_;
    OpenTags<Color> colors_;
    OpenTags<Size> sizes_;
    OpenTags<std::string_view> links_;
};

// What stands between the angle brackets, when `text` starts with a pair of them.
std::optional<std::string_view> LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    // A second opening bracket before the closing one makes the first plain text: in "1 < 2 <b>"
    // only the last pair is a tag.
    const std::size_t end = text.substr(0, MAX_TAG_BYTES).find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
    return text.substr(1, end - 1);
}

}  // namespace

RichText RichText::Parse(std::string_view source, bool readTags) {
    // Format 0 is the plain one, for characters before any tag.
    RichText result{.formats = {TextFormat{}}};
    TagReader tags;
    bool formatChanged = false;
    std::size_t offset = 0;
    while (offset < source.size() && result.characters.size() < MAX_TEXT_LENGTH) {
        const auto tag = readTags ? LeadingTag(source.substr(offset)) : std::nullopt;
        if (tag && tags.Apply(*tag)) {
            // The 2 stands for the angle brackets, which the tag's view leaves out.
            offset += tag->size() + 2;
            formatChanged = true;
            continue;
        }
        // Waiting for a character lets neighbouring tags share one format, and tags at the end add
        // none. "a<b><i>b" yields two formats, with the second character at offset 7.
        if (std::exchange(formatChanged, false)) result.formats.push_back(tags.Format(result.links));
        // Taken before Utf8::Next moves the offset past the character.
        const auto start = static_cast<std::uint32_t>(offset);
        result.characters.push_back(
            {Utf8::Next(source, offset), start, static_cast<std::uint32_t>(result.formats.size() - 1)});
    }
    // Less than the source's size when the length limit ended the loop. Tags do not count towards
    // that limit.
    result.endOffset = offset;
    return result;
}

// Tags that Parse refuses remain in the result, and text beyond MAX_TEXT_LENGTH is cut off.
std::string RichText::RemoveTags(std::string_view source) {
    return Parse(source).PlainText();
}

std::optional<Color> RichText::ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : COLOR_NAMES) {
        if (EqualIgnoringCase(text, name)) return Color::Rgb(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Three or four characters mean one digit per channel, six or eight mean two, and other
    // lengths are refused, among them a bare "#".
    const std::size_t digits = text.size() == 3 || text.size() == 4 ? 1 : 2;
    if (digits == 2 && text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays so when the text gives only three channels.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const std::string_view channel = text.substr(i * digits, digits);
        unsigned value = 0;
        if (std::from_chars(channel.begin(), channel.end(), value, 16).ptr != channel.end()) return std::nullopt;
        // One digit is divided by 15, which equals doubling it: "#f80" gives 1, 0.533 and 0, the
        // same as "#ff8800".
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// `count` is in characters, not bytes, and may exceed what there is.
std::string RichText::PlainText(std::size_t count) const {
    std::string text;
    for (std::size_t i = 0; i < std::min(count, characters.size()); ++i) Utf8::Append(text, characters[i].codePoint);
    return text;
}

}  // namespace twofold
