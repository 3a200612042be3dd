// The languages that the game tells apart. Saves and string files use these names.
#pragma once

#include <string_view>

#include "platform/system/EnumNames.h"

namespace twofold {

// Chinese is a machine set to Chinese without a script; Unknown is every language that the game does not speak.
TWOFOLD_NAMED_ENUM(SystemLanguage, English, Korean, ChineseSimplified, ChineseTraditional, Spanish, Portuguese,
                   Japanese, Polish, Russian, Romanian, Chinese, Unknown);

// From a tag such as "en", "pt-BR" or "zh-Hant-HK".
SystemLanguage LanguageOfTag(std::string_view tag);

}  // namespace twofold
