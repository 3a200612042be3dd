/*
 * Looks up texts by key in the interface language, and chooses and scales the fonts that go with
 * it. The language and its font data are cached in this file: Setup fills them from the save store
 * on first use, and ChangeLanguage makes it do so again. Every lookup by key ends in Find, which
 * tries the language's own table before the English one. The script tests near the end look only
 * at the characters they are given, not at the interface language.
 */
#include "foundation/strings/JXString.h"

#include <algorithm>

#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "foundation/Singletons.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/StringTable.h"
#include "foundation/util/scrMisc.h"
#include "platform/system/Log.h"
#include "platform/system/Utf8.h"
#include "platform/text/TextBlock.h"

namespace twofold::JXString {
namespace {

using enum SystemLanguage;

constexpr std::string_view MobileKeySuffix = ".mobile";
constexpr std::string_view ConsoleKeySuffix = ".nx";

bool initialized = false;
SystemLanguage currentLanguage = FallbackLanguage;
FontData currentFontData;

// Turns a stored or system name into a language that has a place on the settings page. Plain
// Chinese becomes Simplified, and every other name that is not listed becomes English.
SystemLanguage AvailableLanguageNamed(std::string_view name) {
    if (name == EnumName(Chinese)) return ChineseSimplified;
    const auto match = std::ranges::find(AvailableLanguages, name, EnumName<SystemLanguage>);
    return match == AvailableLanguages.end() ? FallbackLanguage : *match;
}

// Goes from the most specific key to the plain one, so a table needs a variant only where the
// wording differs. Null when the table has none of them.
const std::string* FindVariant(const StringTable& table, std::string_view key) {
    const std::string* text = nullptr;
    if (scrMisc::isSwitch()) text = table.Find(std::string(key).append(ConsoleKeySuffix));
    if (!text && scrMisc::IsMobile()) text = table.Find(std::string(key).append(MobileKeySuffix));
    return text ? text : table.Find(key);
}

// All variants in the language itself come before any in English: a plain Spanish text is
// preferred to an English one written for phones.
const std::string* Find(std::string_view key, SystemLanguage language) {
    const std::string* text = FindVariant(StringTable::Of(language), key);
    return text ? text : FindVariant(StringTable::Of(FallbackLanguage), key);
}

std::string TextOrMissing(const std::string* text, std::string_view key) {
    return text ? *text : fmt::format("missing key {}", key);
}

template <typename Test>
bool HasCharacter(std::string_view text, Test test) {
    return std::ranges::any_of(Utf8::Decode(text), test);
}

}  // namespace

// Does nothing once the language is loaded. A language stored directly through Persistence after
// that is not noticed here; ChangeLanguage has to be used.
void Setup() {
    if (initialized) return;
    currentLanguage = AvailableLanguageNamed(Persistence::GetLanguage());
    currentFontData = GetFontDataForLanguage(currentLanguage);
    initialized = true;
}

SystemLanguage language() {
    Setup();
    return currentLanguage;
}

void ChangeLanguage(SystemLanguage language) {
    JXConstants::data().forceLanguage = false;
    Persistence::SetLanguage(language);
    Log::Info("changed language to: {}", EnumName(language));
    // Setup reads the language back from the store, so the new one must be stored before this
    // point. Clearing the flag also renews the font data.
    initialized = false;
    Setup();
}

std::string languageSuffix() {
    return language() == English ? "" : fmt::format("_{}", EnumName(language()));
}

std::string Get(std::string_view key) {
    return TextOrMissing(Find(key, language()), key);
}

std::string GetWithCheck(std::string_view key, bool& exists) {
    const std::string* text = Find(key, language());
    exists = text != nullptr;
    return exists ? *text : "";
}

// Goes through the same names as the stored language does, so asking for one that is not offered
// gives the English text.
std::string GetInLanguage(std::string_view key, SystemLanguage language) {
    return TextOrMissing(Find(key, AvailableLanguageNamed(EnumName(language))), key);
}

std::string Get(std::string_view key, std::initializer_list<Placeholder> placeholders) {
    const std::string text = Get(key);
    std::string filled;
    // Goes through the text once. Where a placeholder starts, its value is added and its name
    // skipped; elsewhere one byte is copied, which leaves longer UTF-8 characters intact. With
    // "[n]" as "3", "Level [n]!" becomes "Level 3!".
    for (std::string_view rest = text; !rest.empty();) {
        const auto found = std::ranges::find_if(placeholders, [&](const Placeholder& placeholder) {
            // An empty name would match everywhere and remove nothing from the rest, so the loop
            // would never end.
            return !placeholder.name.empty() && rest.starts_with(placeholder.name);
        });
        const bool isPlaceholder = found != placeholders.end();
        filled += isPlaceholder ? found->value : rest.substr(0, 1);
        rest.remove_prefix(isPlaceholder ? found->name.size() : 1);
    }
    return filled;
}

std::string GetEnumValue(std::string_view typeName, std::string_view valueName) {
    return Get(fmt::format("enum.{}.{}", typeName, valueName));
}

std::string GetColon() {
    // Plain Chinese need not be listed, because language() has already turned it into Simplified.
    constexpr std::array FULL_WIDTH{Japanese, Korean, ChineseSimplified, ChineseTraditional};
    return std::ranges::count(FULL_WIDTH, language()) > 0 ? "：" : ":";
}

std::string GetColonGap() {
    const std::string colon = GetColon();
    return colon == ":" ? ": " : colon;
}

// Refers to the shared copy, so a change made through it affects every later text until the
// language is loaded again.
FontData& fontData() {
    Setup();
    return currentFontData;
}

// The numbers are the line spacing and then the font scale, in the order of FontData's fields.
FontData GetFontDataForLanguage(SystemLanguage language) {
    const JXConstants& constants = JXConstants::data();
    switch (language) {
        case Chinese:
        case ChineseSimplified: return {constants.chineseSimplifiedFont, 1.1f, 0.78f};
        case ChineseTraditional: return {constants.chineseTraditionalFont, 1.0f, 0.82f};
        case Korean: return {constants.koreanFont, 0.75f, 1.25f};
        case Japanese: return {constants.japaneseFont, 1.2f, 0.75f};
        default: break;
    }
    const bool presenting = GCS::qp && Singletons::presentation;
    return {presenting ? Singletons::presentation->PresentationFont() : constants.latinFont, 0.75f, 1.25f};
}

void SetLocalizedFont(TextBlock& text) {
    // A copy, because the factors may be divided below and the shared ones must stay as they are.
    FontData target = fontData();
    // The sizes are multiplied in place, so without this a second call on the same text would
    // scale it again.
    if (text.font == target.font) return;

    // A text set in the Korean font already has that language's factors in its sizes.
    if (const FontData korean = GetFontDataForLanguage(Korean); text.font == korean.font) {
        // Takes the Korean factors out before the new ones go in. For Japanese, 0.75 / 1.25 gives
        // 0.6, so a size of 50 becomes 30, and the line spacing is multiplied by 1.2 / 0.75, which
        // is 1.6.
        target.fontScale /= korean.fontScale;
        target.lineSpacing /= korean.lineSpacing;
    }
    // The limits for best fit are scaled along with the size, or a text that fits itself to its
    // box would keep its old range.
    for (int* size : {&text.fontSize, &text.bestFitMaxSize, &text.bestFitMinSize}) {
        *size = RoundToInt(target.fontScale * static_cast<float>(*size));
    }
    text.lineSpacing *= target.lineSpacing;
    text.font = target.font;
}

void SetJXString(TextBlock& text, std::string_view key) {
    SetLocalizedFont(text);
    text.text = Get(key);
}

// The order matters. The Chinese test accepts everything from U+4E00 up, Korean syllables
// included, and Japanese mixes kana with characters that are also Chinese. A Japanese text without
// any kana therefore gets the Chinese font.
const Font* GetAppropiateFontForString(std::string_view text) {
    const JXConstants& constants = JXConstants::data();
    if (StringHasKoreanCharacters(text)) return constants.koreanFont;
    if (StringHasJapaneseCharacters(text)) return constants.japaneseFont;
    return StringHasChineseCharacters(text) ? constants.chineseSimplifiedFont : constants.latinFont;
}

bool IsCharacterChinese(char32_t character) {
    return character >= 0x4E00;
}

// Needed beside IsCharacterChinese, which also accepts full-width marks such as the comma at
// U+FF0C. AddSpacesToChineseString puts no space in front of these.
bool CharIsCJKPunctuation(char32_t character) {
    return std::u32string_view(U"，！？；：（）［］【】。").find(character) != std::u32string_view::npos;
}

bool StringHasKoreanCharacters(std::string_view text) {
    return HasCharacter(text, [](char32_t c) { return (c >= 0x3132 && c <= 0x318D) || (c >= 0xAC01 && c <= 0xE8CA); });
}

bool StringHasJapaneseCharacters(std::string_view text) {
    return HasCharacter(text, [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
}

bool StringHasChineseCharacters(std::string_view text) {
    return HasCharacter(text, IsCharacterChinese);
}

std::string AddSpacesToChineseString(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    for (std::size_t at = 1; at < characters.size(); at += 2) {
        const bool besideChinese = IsCharacterChinese(characters[at - 1]) || IsCharacterChinese(characters[at]);
        if (besideChinese && !CharIsCJKPunctuation(characters[at])) characters.insert(at, 1, U' ');
    }
    return Utf8::Encode(characters);
}

std::string Join(std::span<const std::string> texts) {
    return fmt::format("{}", fmt::join(texts, ""));
}

}  // namespace twofold::JXString
