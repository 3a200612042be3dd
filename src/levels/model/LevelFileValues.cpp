/*
 * Builds the text of a level file piece by piece and reads single JSON values back. The writers of
 * members all end in Member, which puts the shared Indentation, the key and the separator around a
 * printed value; Open and Close do the like for brackets. The indentation is read at the moment of
 * each call, so a caller must set it before the piece it applies to and set it again after writing
 * something nested. The readers are thin wrappers over Json, and DecodeArray applies one of them
 * to each element of a list.
 */
#include "levels/model/LevelFileValues.h"

#include <array>

#include <fmt/format.h>

#include "platform/system/Json.h"
#include "platform/system/Strings.h"

namespace twofold::JXEditorUtils {
namespace {

// Joined by hand, with one allocation: a large level has hundreds of thousands of members.
template <typename... Parts>
std::string Member(std::string_view key, bool last, const Parts&... value) {
    // The views may point into temporaries of the caller's expression, which live until Member
    // returns. With one tab of indentation, the key "a" and the value 5, the parts join to a tab
    // and then "a": 5 with a comma and a space. No line feed is added; that is left to the caller.
    const std::string_view parts[] = {Indentation, "\"", key, "\": ", value..., last ? " " : ", "};
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string text(size, '\0');
    char* end = text.data();
    // The size was summed from these same parts, so the copies fill the text exactly. Each copy
    // returns where the next one starts.
    for (const std::string_view part : parts) end = std::ranges::copy(part, end).out;
    return text;
}

template <typename Items, typename Print>
std::string ListText(const Items& items, Print print) {
    std::string text = "[";
    for (const auto& item : items) {
        // A size above 1 means that an item already follows the bracket. So 1 and 2 give [1, 2],
        // and an empty list gives [].
        if (text.size() > 1) text += ", ";
        text += print(item);
    }
    text += ']';
    return text;
}

// Arrays come back here for each element, so strings at any depth of nested arrays are escaped by
// the same rules as the other texts. Other kinds are printed by Json itself.
std::string JsonText(const Json& value) {
    if (value.isString()) return '"' + EscapeTextForJSON(value.AsString()) + '"';
    return value.isArray() ? ListText(value.AsArray(), JsonText) : value.ToText();
}

// The key and the bracket go on lines of their own, both indented. For the first member the
// enclosing dictionary is opened as well, without indentation.
std::string Open(std::string_view header, bool isFirstMember, char bracket) {
    return fmt::format("{0}{1}\"{2}\":\n{1}{3}\n", isFirstMember ? OpenDictionary() : "", Indentation, header, bracket);
}

std::string Close(bool isLastMember, char bracket) {
    return Indentation + bracket + (isLastMember ? "\n" : ",\n");
}

// The result type is taken from `decode` without running it. An element for which `decode` throws
// ends the whole list. DecodeString gives an empty optional instead, so every element keeps its
// position, which ReadConditions needs for its pairs.
template <typename Decode>
auto DecodeArray(const Json& array, Decode decode) {
    std::vector<decltype(decode(array))> values;
    for (const Json& element : array.AsArray()) values.push_back(decode(element));
    return values;
}

}  // namespace

void SetIndentationLevel(int tabs) {
    Indentation.assign(tabs, '\t');
}

std::string OpenDictionary() {
    return "{\n";
}

std::string OpenDictionary(std::string_view header, bool isFirstMember) {
    return Open(header, isFirstMember, '{');
}

std::string OpenArray(std::string_view header, bool isFirstMember) {
    return Open(header, isFirstMember, '[');
}

std::string CloseDictionary(bool isLastMember) {
    return Close(isLastMember, '}');
}

std::string CloseArray(bool isLastMember) {
    return Close(isLastMember, ']');
}

std::string EncodeInt(std::string_view key, int intValue, bool lastValue) {
    return Member(key, lastValue, std::to_string(intValue));
}

std::string EncodeBool(std::string_view key, bool boolValue, bool lastValue) {
    return Member(key, lastValue, boolValue ? "true" : "false");
}

std::string EncodeFloat(std::string_view key, float floatValue, bool lastValue) {
    return Member(key, lastValue, Strings::FloatText(floatValue));
}

std::string EncodeString(std::string_view key, std::string_view stringValue, bool lastValue) {
    return Member(key, lastValue, "\"", stringValue, "\"");
}

std::string EncodeUnicodeString(std::string_view key, std::string_view stringValue, bool lastValue) {
    return EncodeString(key, EscapeTextForJSON(stringValue), lastValue);
}

std::string EncodeVector2(std::string_view key, Vec2 vecValue, bool lastValue) {
    // Written as a list of two, x first, which is the order that DecodeVector reads.
    return EncodeFloatArray(key, std::array{vecValue.x, vecValue.y}, lastValue);
}

std::string EncodeFloatArray(std::string_view key, std::span<const float> array, bool lastValue) {
    return Member(key, lastValue, ListText(array, Strings::FloatText));
}

std::string EncodeIntArray(std::string_view key, std::span<const int> array, bool lastValue) {
    return Member(key, lastValue, ListText(array, [](int number) { return std::to_string(number); }));
}

std::string EncodeTile(std::string_view key, KORVAN::TileReference tupValue, bool lastValue) {
    // The offset comes first and the name second, as DecodeTile expects them.
    return Member(key, lastValue, "[", std::to_string(tupValue.offset), ", \"", EnumName(tupValue.relativeTo), "\"]");
}

std::string EncodeJson(std::string_view key, const Json& value, bool lastValue) {
    // The key is escaped too, since here it comes from a file and not from the program.
    return Member(EscapeTextForJSON(key), lastValue, JsonText(value));
}

std::string EncodeStringArrayForMods(std::string_view key, std::span<const std::string> array, bool lastValue) {
    // The items become one string and not a JSON array: "A" and "B" are written as "A, B".
    return EncodeString(key, fmt::to_string(fmt::join(array, ", ")), lastValue);
}

// Works in a single pass, so the backslashes it adds are not escaped again. Bytes of a multi-byte
// UTF-8 character never equal one of these ASCII characters and go through unchanged.
std::string EscapeTextForJSON(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '"': escaped += "\\\""; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// The empty optional keeps a value of another kind apart from an empty string. Callers that need
// no such difference add value_or("").
std::optional<std::string> DecodeString(const Json& dictValue) {
    if (!dictValue.isString()) return std::nullopt;
    return dictValue.AsString();
}

bool DecodeBool(const Json& dictValue) {
    return dictValue.AsBool();
}

int DecodeInt(const Json& dictValue) {
    return dictValue.ToInt();
}

float DecodeFloat(const Json& dictValue) {
    return dictValue.ToFloat();
}

std::vector<std::optional<std::string>> DecodeStringArray(const Json& dictValue) {
    return DecodeArray(dictValue, DecodeString);
}

std::vector<int> DecodeIntArray(const Json& dictValue) {
    return DecodeArray(dictValue, DecodeInt);
}

std::vector<float> DecodeFloatArray(const Json& dictValue) {
    return DecodeArray(dictValue, DecodeFloat);
}

}  // namespace twofold::JXEditorUtils
