// The texts that players read, by key, in the interface language; and the font that goes with that language.
// The tables are in assets/strings. A key that a language lacks is shown in English.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/strings/SystemLanguage.h"

namespace twofold {

class Font;
class TextBlock;
template <typename T>
class Task;

struct FontData {
    const Font* font = nullptr;
    float lineSpacing = 1;
    float fontScale = 1;
};

namespace JXString {

// In the order of the settings page.
inline constexpr std::array AvailableLanguages{SystemLanguage::ChineseSimplified,
                                               SystemLanguage::ChineseTraditional,
                                               SystemLanguage::Korean,
                                               SystemLanguage::Japanese,
                                               SystemLanguage::English,
                                               SystemLanguage::Spanish,
                                               SystemLanguage::Portuguese,
                                               SystemLanguage::Polish,
                                               SystemLanguage::Romanian,
                                               SystemLanguage::Russian};
inline constexpr SystemLanguage FallbackLanguage = SystemLanguage::English;

// Takes the language from the save store, once. Everything below calls it as needed.
void Setup();
SystemLanguage language();
// Stores the choice for the next save. Texts already shown stay as they are.
void ChangeLanguage(SystemLanguage language);
// Empty for English, else "_" and the language's name.
std::string languageSuffix();

// Prefers key + ".nx" on the console and key + ".mobile" on phones. An unknown key gives "missing key " and the key.
std::string Get(std::string_view key);
// An unknown key gives the empty text.
std::string GetWithCheck(std::string_view key, bool& exists);
std::string GetInLanguage(std::string_view key, SystemLanguage language);

struct Placeholder {
    std::string_view name;  // with its brackets: "[file]"
    std::string_view value;
};

// Get, with placeholders filled in. Values are not searched for further placeholders.
std::string Get(std::string_view key, std::initializer_list<Placeholder> placeholders);

// The text of "enum.Type.Value".
std::string GetEnumValue(std::string_view typeName, std::string_view valueName);
template <typename Enum>
std::string GetEnumValue(Enum value) {
    return GetEnumValue(TableOf(value).typeName(), EnumName(value));
}

// Full-width in Chinese, Japanese and Korean.
std::string GetColon();
// The colon that ends a label, before its value: the full-width colon carries its own gap, ":" needs a space.
std::string GetColonGap();

FontData& fontData();
FontData GetFontDataForLanguage(SystemLanguage language);
// Gives the text the language's font, and scales its sizes and line spacing to suit. A text set in Font::Default()
// keeps its apparent size in every language.
void SetLocalizedFont(TextBlock& text);
void SetJXString(TextBlock& text, std::string_view key);
// The font of the script that the text is written in.
const Font* GetAppropiateFontForString(std::string_view text);

bool IsCharacterChinese(char32_t character);
bool CharIsCJKPunctuation(char32_t character);
bool StringHasKoreanCharacters(std::string_view text);
bool StringHasJapaneseCharacters(std::string_view text);
bool StringHasChineseCharacters(std::string_view text);
std::string AddSpacesToChineseString(std::string_view text);

// For translators: fetches the sheet that the constants asset names and lays it over the tables until the game ends.
// False when there is no address or the download fails.
Task<bool> DownloadStringsFromWeb();

std::string Join(std::span<const std::string> texts);

}  // namespace JXString
}  // namespace twofold
