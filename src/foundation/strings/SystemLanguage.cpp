/*
 * Turns a language tag into a SystemLanguage by looking its parts up in two small tables.
 * LanguageOfTag lower-cases the tag and splits it at the hyphens; the first part picks the
 * language, and the second counts only for Chinese, so "pt-BR" is simply Portuguese. Both lookups
 * go through Find, whose fallback decides what an unlisted code means.
 */
#include "foundation/strings/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/system/Strings.h"

namespace twofold {
namespace {

using enum SystemLanguage;

struct Subtag {
    std::string_view code;
    SystemLanguage language;
};

constexpr std::array<Subtag, 9> LANGUAGES{{{"en", English},
                                           {"ko", Korean},
                                           {"zh", Chinese},
                                           {"es", Spanish},
                                           {"pt", Portuguese},
                                           {"ja", Japanese},
                                           {"pl", Polish},
                                           {"ru", Russian},
                                           {"ro", Romanian}}};

// What follows "zh": a script, or else a region that implies one.
constexpr std::array<Subtag, 7> CHINESE_SCRIPTS{{{"hans", ChineseSimplified},
                                                 {"cn", ChineseSimplified},
                                                 {"sg", ChineseSimplified},
                                                 {"hant", ChineseTraditional},
                                                 {"tw", ChineseTraditional},
                                                 {"hk", ChineseTraditional},
                                                 {"mo", ChineseTraditional}}};

// Compares codes exactly, and the tables are in lower case, so the caller has to lower the code
// first.
SystemLanguage Find(std::span<const Subtag> table, std::string_view code, SystemLanguage fallback) {
    const auto entry = std::ranges::find(table, code, &Subtag::code);
    return entry == table.end() ? fallback : entry->language;
}

}  // namespace

SystemLanguage LanguageOfTag(std::string_view tag) {
    const std::vector<std::string> subtags = Strings::Split(Strings::Lower(tag), '-');
    const SystemLanguage language = Find(LANGUAGES, subtags[0], Unknown);
    // Only the second part is read, so a script wins over a region after it: "zh-Hans-HK" is
    // ChineseSimplified, although "zh-HK" is ChineseTraditional. An unlisted second part leaves
    // plain Chinese.
    return language == Chinese && subtags.size() > 1 ? Find(CHINESE_SCRIPTS, subtags[1], Chinese) : language;
}

}  // namespace twofold
