// The pieces that a level file is written from and read with.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/model/PropertyValue.h"

namespace twofold {
class Json;
}

namespace twofold::JXEditorUtils {

// What every writer below starts its lines with.
inline std::string Indentation = "\t";
void SetIndentationLevel(int tabs);

std::string OpenDictionary();
std::string OpenDictionary(std::string_view header, bool isFirstMember);
std::string OpenArray(std::string_view header, bool isFirstMember);
std::string CloseDictionary(bool isLastMember);
std::string CloseArray(bool isLastMember);

// Each gives one member, followed by ", ", or by " " when it is the last of its object.
std::string EncodeInt(std::string_view key, int intValue, bool lastValue);
std::string EncodeBool(std::string_view key, bool boolValue, bool lastValue);
std::string EncodeFloat(std::string_view key, float floatValue, bool lastValue);
std::string EncodeUnicodeString(std::string_view key, std::string_view stringValue, bool lastValue);
std::string EncodeVector2(std::string_view key, Vec2 vecValue, bool lastValue);
std::string EncodeFloatArray(std::string_view key, std::span<const float> array, bool lastValue);
std::string EncodeIntArray(std::string_view key, std::span<const int> array, bool lastValue);
std::string EncodeTile(std::string_view key, KORVAN::TileReference tupValue, bool lastValue);
// For a member that came from a file and is not understood.
std::string EncodeJson(std::string_view key, const Json& value, bool lastValue);
// These two do not escape, and so are only for texts of the program's own.
std::string EncodeString(std::string_view key, std::string_view stringValue, bool lastValue);
std::string EncodeStringArrayForMods(std::string_view key, std::span<const std::string> array, bool lastValue);

// Escapes backslashes, line feeds, tabs and double quotes.
std::string EscapeTextForJSON(std::string_view text);

// None when the value is no text.
std::optional<std::string> DecodeString(const Json& dictValue);
// The rest throw JsonError.
bool DecodeBool(const Json& dictValue);
int DecodeInt(const Json& dictValue);
float DecodeFloat(const Json& dictValue);
std::vector<std::optional<std::string>> DecodeStringArray(const Json& dictValue);
std::vector<int> DecodeIntArray(const Json& dictValue);
std::vector<float> DecodeFloatArray(const Json& dictValue);

}  // namespace twofold::JXEditorUtils
