// Every key that the code, the event metadata and the worlds use is in the English table, and every other table says
// the same things: no key that English lacks, and the same placeholders. Keys are gathered from the sources
// themselves, so that a new text cannot slip past.
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "audio/calibration/CalibrationDetails.h"
#include "audio/calibration/CalibrationPreset.h"
#include "audio/calibration/TapStatistics.h"
#include "audio/calibration/scrCalibrationPlanet.h"
#include "editor/files/LevelPackage.h"
#include "foundation/GCNS.h"
#include "foundation/SharedEnums.h"
#include "foundation/strings/JXString.h"
#include "foundation/strings/StringTable.h"
#include "levels/model/LevelData.h"
#include "levels/model/LevelEventInfo.h"
#include "levels/model/PropertyInfo.h"
#include "menus/pause/SettingValues.h"
#include "platform/system/Json.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"
#include "scenes/level/LevelScene.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using enum SystemLanguage;
using StringKeys = test::EngineTest;

struct Literal {
    std::string text;
    std::string file;  // from src/
};

// A literal that starts where `at` stands; R"tag(...)tag" included. Escapes are kept as written.
std::string ReadLiteral(std::string_view source, std::size_t& at) {
    if (source[at] == 'R') {
        const std::size_t open = source.find('(', at);
        const std::string close = ")" + std::string(source.substr(at + 2, open - at - 2)) + "\"";
        const std::size_t end = source.find(close, open);
        std::string text(source.substr(open + 1, end - open - 1));
        at = end + close.size();
        return text;
    }
    std::string text;
    for (++at; source[at] != '"'; ++at) {
        if (source[at] == '\\') text += source[at++];
        text += source[at];
    }
    ++at;
    return text;
}

// The string literals of a C++ file, comments and character literals left out.
std::vector<std::string> LiteralsOf(std::string_view source) {
    std::vector<std::string> literals;
    for (std::size_t at = 0; at < source.size();) {
        const char previous = at > 0 ? source[at - 1] : ' ';
        if (source.substr(at, 2) == "//") {
            at = std::min(source.find('\n', at), source.size());
        } else if (source.substr(at, 2) == "/*") {
            at = source.find("*/", at) + 2;
        } else if (source[at] == '\'' && !std::isdigit(static_cast<unsigned char>(previous))) {  // not 1'000
            for (++at; source[at] != '\''; ++at) at += source[at] == '\\' ? 1 : 0;
            ++at;
        } else if (source[at] == '"' || (source.substr(at, 2) == "R\"" && !std::isalnum(previous))) {
            literals.push_back(ReadLiteral(source, at));
        } else {
            ++at;
        }
    }
    return literals;
}

fs::path SourceFolder() {
    return fs::path(TWOFOLD_SOURCE_DIR) / "src";
}

std::string ReadSource(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The platform floor knows nothing of the game, so it holds no key.
std::vector<Literal> GameLiterals() {
    std::vector<Literal> literals;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder())) {
        const fs::path relative = fs::relative(entry.path(), SourceFolder());
        const std::string extension = entry.path().extension().string();
        if (*relative.begin() == "platform" || (extension != ".cpp" && extension != ".h")) continue;
        for (std::string& text : LiteralsOf(ReadSource(entry.path()))) {
            literals.push_back({std::move(text), relative.string()});
        }
    }
    return literals;
}

const std::regex KEY_SHAPE(R"([A-Za-z0-9][\w-]*(\.[\w-]+)+)");
const std::regex KEY_PREFIX(R"([A-Za-z][\w-]*(\.[\w-]+)*\.)");
const std::regex KEY_SUFFIX(R"(\.[A-Za-z]\w*(\.\w+)*)");
// Names of files, and words of other programs, that look like keys.
const std::regex NOT_A_KEY(R"(.*\.(korvan|ogg|png|svg|json|txt|csv|sav|wav|aif|aiff|mp3|mp4|damaged|dirs)|)"
                           R"(www\.|level\.|kongregate\..*|PrefsJson\..*)");

bool IsKeyShaped(const std::string& text) {
    return std::regex_match(text, KEY_SHAPE) || std::regex_match(Strings::Replace(text, "{}", "x"), KEY_SHAPE);
}

const StringTable::Texts& EnglishTexts() {
    return StringTable::Of(English).texts();
}

bool InEnglish(std::string_view key) {
    return StringTable::Of(English).Find(key) != nullptr;
}

// A literal that is the end of a key, as "effects.full" is of "pauseMenu.settings.effects.full".
bool EndsAKey(const std::string& text) {
    return std::ranges::any_of(EnglishTexts(), [&](const auto& entry) { return entry.first.ends_with("." + text); });
}

// The event types, then the groups of settings, as the editor shows them.
template <typename Visit>
void ForEachEventInfo(Visit visit) {
    KORVAN::SetupLevelEventsInfo();
    for (KORVAN::LevelEventInfo& info : GCS::levelEventsInfo) visit(info, true);
    for (KORVAN::LevelEventInfo& info : GCS::settingsInfo) visit(info, false);
}

using Keys = std::set<std::string>;

// The keys of the inspector: event names, labels, units and choices. A label is the event's own or the shared one.
Keys InspectorKeys() {
    Keys keys;
    ForEachEventInfo([&](KORVAN::LevelEventInfo& event, bool isEvent) {
        keys.insert("editor." + event.name);
        // The picker has no button for the event that two others replaced.
        if (isEvent && event.type != LevelEventType::ChangeTrack) keys.insert("editor.tip." + event.name);
        for (const KORVAN::PropertyInfo& property : event.propertiesInfo) {
            if (property.controlType == KORVAN::ControlType::Hidden || !property.hasValue()) continue;
            if (property.customLocalizationKey) {
                if (!property.customLocalizationKey->empty()) keys.insert(*property.customLocalizationKey);
            } else if (!InEnglish("editor." + event.name + "." + property.name)) {
                keys.insert("editor." + property.name);
            }
            if (!property.unit.empty()) keys.insert("editor.unit." + property.unit);
            const bool hasChoices =
                property.type == KORVAN::PropertyType::Enum || property.type == KORVAN::PropertyType::Tile;
            if (!hasChoices || !property.enumType) continue;
            // No control offers "Unset".
            for (const EnumTable::Entry& choice : property.enumType->entries()) {
                if (choice.name != "Unset") keys.insert("editor.enum." + std::string(choice.name));
            }
        }
    });
    return keys;
}

// Every built-in level has a title, and every world a name.
Keys LevelTitles() {
    Keys keys;
    for (const std::string_view world : GCNS::allWorlds) keys.insert(fmt::format("world{}.name", world));
    for (const std::string& level : BuiltInLevelNames()) keys.insert(level + ".title");
    return keys;
}

Keys CalibrationKeys() {
    using Message = scrCalibrationPlanet::Message;
    Keys keys;
    for (int message = 0; message <= static_cast<int>(Message::GivenUp); ++message) {
        keys.insert(fmt::format("calibration.{}", message));
    }
    for (const Message message : {Message::Welcome, Message::Result}) {
        keys.insert(fmt::format("calibration.{}.legacy", static_cast<int>(message)));
    }
    for (const TapStatistics::Rank rank : EnumValues<TapStatistics::Rank>())
        keys.insert(fmt::format("calibration.rank{}", EnumName(rank)));
    return keys;
}

Keys JudgementKeys() {
    Keys keys;
    for (const HitMargin margin : EnumValues<HitMargin>()) keys.insert(fmt::format("HitMargin.{}", EnumName(margin)));
    return keys;
}

template <typename Enum>
void AddEnumerationKeys(Keys& keys) {
    for (const Enum value : EnumValues<Enum>()) {
        keys.insert(fmt::format("enum.{}.{}", TableOf(value).typeName(), EnumName(value)));
    }
}

// The files that look up enumeration values by name, and the enumerations that they hand over.
const std::map<std::string, Keys (*)()>& EnumerationLookups() {
    static const std::map<std::string, Keys (*)()> lookups{
        {"audio/calibration/CalibrationDetails.cpp",
         [] {
             Keys keys;
             AddEnumerationKeys<CalibrationInputType>(keys);
             AddEnumerationKeys<AudioOutputType>(keys);
             return keys;
         }},
    };
    return lookups;
}

Keys EnumerationKeys() {
    Keys keys;
    for (const auto& [file, values] : EnumerationLookups()) keys.merge(values());
    return keys;
}

// Each row of the settings page has a label and a line of help.
Keys SettingKeys() {
    Keys keys;
    for (const Setting setting : EnumValues<Setting>()) {
        keys.insert(KeyOfSetting(setting));
        keys.insert(KeyOfSetting(setting) + "Info");
    }
    return keys;
}

Keys ExportKeys() {
    KORVAN::SetupLevelEventsInfo();
    Keys keys;
    KORVAN::LevelData empty;
    empty.Setup();
    for (const std::string_view name : LevelPackage::GetMissingExportParams(empty)) {
        keys.insert(fmt::format("editor.{}", name));
    }
    return keys;
}

// Keys whose variable part is a word written out in a source file: each match of `where` gives the words quoted in
// its first group, and each word fills the {} of `pattern`.
struct WrittenWords {
    std::string file;  // under src/
    std::string where;
    std::string pattern;
};

Keys KeysOf(const WrittenWords& written) {
    const std::string source = ReadSource(SourceFolder() / written.file);
    const std::regex where(written.where), quoted(R"re("([\w.]+)")re");
    Keys keys;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), where); match != std::sregex_iterator();
         ++match) {
        const std::string words = (*match)[1];
        for (auto word = std::sregex_iterator(words.begin(), words.end(), quoted); word != std::sregex_iterator();
             ++word) {
            keys.insert(Strings::Replace(written.pattern, "{}", (*word)[1].str()));
        }
    }
    return keys;
}

// How the code builds keys at run time, and where their values come from: the code's own enumerations and tables,
// or the words written beside the call. Keys that are looked up with a check may be absent.
struct BuiltKey {
    std::string fragment;  // the literal that the key is built from
    Keys (*values)() = nullptr;
    std::vector<WrittenWords> words = {};
};

const std::vector<BuiltKey>& BuiltKeys() {
    static const std::vector<BuiltKey> built{
        {"editor.", InspectorKeys},
        {"editor.tip.", InspectorKeys},
        {"editor.unit.", InspectorKeys},
        {"editor.enum.", InspectorKeys},
        {"editor.{}", ExportKeys},
        {"{}.title", LevelTitles},
        {".name", LevelTitles},
        {"HitMargin.", JudgementKeys},
        {"calibration.{}{}", CalibrationKeys},
        {"calibration.rank{}", CalibrationKeys},
        {".legacy", CalibrationKeys},
        {"pauseMenu.settings.{}{}", SettingKeys},
        // Optional texts, looked up with a check.
        {".help"},
        {".buttonText"},
        {".buttonURL"},
        {".description"},
        {".requirement"},
        {"world{}.description"},
        // Variants of a key.
        {".mobile"},
        {".nx"},
        // The lookup of enumeration values; see below.
        {"enum.{}.{}", EnumerationKeys},
        // Words written beside the call.
        {"credits.{}", nullptr, {{"menus/widgets/TextWidgets.cpp", R"(Credit\(("\w+")\))", "credits.{}"}}},
        {"language.{}",
         nullptr,
         {{"menus/widgets/TextWidgets.cpp", R"(const char\* language :\s*\{([^}]*)\})", "credits.language.{}"}}},
        {"editor.shortcuts.{}",
         nullptr,
         {{"scenes/editor/ShortcutsPanel.cpp", R"(AddSection\(column, ("\w+"))", "editor.shortcuts.{}"},
          {"scenes/editor/ShortcutsPanel.cpp", R"((?:\{|Ctrl\(|Shift\(|CtrlShift\()("\w+"))", "editor.shortcuts.{}"}}},
        {"pauseMenu.settings.{}",
         nullptr,
         {{"menus/pause/SettingValues.cpp", R"(Either\([^,]+, ("[\w.]+", "[\w.]+")\))", "pauseMenu.settings.{}"}}},
    };
    return built;
}

TEST_F(StringKeys, EveryKeyThatTheCodeUsesIsInEnglish) {
    std::set<std::string> missing;
    std::set<std::string> unexplained;
    std::set<std::string> fragmentsSeen;
    for (const Literal& literal : GameLiterals()) {
        const std::string& text = literal.text;
        if (std::regex_match(text, NOT_A_KEY)) continue;
        const bool isFragment = (text.find("{}") != std::string::npos && IsKeyShaped(text)) ||
                                std::regex_match(text, KEY_PREFIX) || std::regex_match(text, KEY_SUFFIX);
        if (isFragment) {
            fragmentsSeen.insert(text);
            if (!std::ranges::count(BuiltKeys(), text, &BuiltKey::fragment)) {
                unexplained.insert(fmt::format("{} (in {})", text, literal.file));
            }
        } else if (IsKeyShaped(text) && !InEnglish(text) && !EndsAKey(text)) {
            missing.insert(fmt::format("{} (in {})", text, literal.file));
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "keys that the English table lacks";
    EXPECT_THAT(unexplained, testing::IsEmpty())
        << "keys built at run time: teach BuiltKeys() where the values come from";
    for (const BuiltKey& built : BuiltKeys()) {
        EXPECT_TRUE(fragmentsSeen.contains(built.fragment)) << built.fragment << " is no longer in the code";
    }
}

// Its keys need the values of the enumeration that it is given, which this test cannot read off the call.
TEST_F(StringKeys, EveryLookupOfEnumerationValuesIsKnown) {
    std::set<std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder())) {
        const fs::path relative = fs::relative(entry.path(), SourceFolder());
        if (relative.parent_path() == "foundation/strings" || !entry.is_regular_file()) continue;
        if (ReadSource(entry.path()).find("GetEnumValue") == std::string::npos) continue;
        seen.insert(relative.string());
        EXPECT_TRUE(EnumerationLookups().contains(relative.string()))
            << relative << ": add the enumerations that it looks up to EnumerationLookups()";
    }
    for (const auto& [file, values] : EnumerationLookups()) EXPECT_TRUE(seen.contains(file)) << file;
}

TEST_F(StringKeys, EveryKeyBuiltAtRunTimeIsInEnglish) {
    Keys wanted;
    for (const BuiltKey& built : BuiltKeys()) {
        if (built.values) wanted.merge(built.values());
        for (const WrittenWords& written : built.words) {
            Keys keys = KeysOf(written);
            EXPECT_THAT(keys, testing::Not(testing::IsEmpty())) << written.file << " no longer has " << written.where;
            wanted.merge(keys);
        }
    }
    std::set<std::string> missing;
    std::ranges::copy_if(wanted, std::inserter(missing, missing.end()),
                         [](const std::string& key) { return !InEnglish(key); });
    EXPECT_THAT(missing, testing::IsEmpty()) << "keys that the English table lacks";
}

// A text property whose default is a key keeps that key's text in the level file, where the game compares it with
// its own constant; so every language must give the same text as English, or a level made in it would misbehave.
TEST_F(StringKeys, MetadataDefaultsThatAreKeysReadTheSameInEveryLanguage) {
    const Json metadata = Json::Parse(Resources::Text("data/LevelEditorProperties.json"));
    int defaultsThatAreKeys = 0;
    for (const char* group : {"levelEvents", "settings"}) {
        for (const Json& event : metadata[group].AsArray()) {
            for (const Json& property : event["properties"].AsArray()) {
                const Json* given = property.Find("default");
                if (property["type"].AsString() != "String" || !given || !given->isString()) continue;
                const std::string* english = StringTable::Of(English).Find(given->AsString());
                const bool looksLikeAKey = IsKeyShaped(given->AsString());
                EXPECT_TRUE(english || !looksLikeAKey) << given->AsString() << " is not in English";
                if (!english) continue;
                ++defaultsThatAreKeys;
                for (const SystemLanguage language : JXString::AvailableLanguages) {
                    const std::string* text = StringTable::Of(language).Find(given->AsString());
                    EXPECT_TRUE(!text || *text == *english) << EnumName(language) << " " << given->AsString();
                }
            }
        }
    }
    EXPECT_GT(defaultsThatAreKeys, 0);
}

// What a translation must keep of the English text: its placeholders, its number of links and of line breaks.
struct Placeholders {
    std::multiset<std::string> words;
    long links = 0;
    long lineBreaks = 0;

    explicit Placeholders(const std::string& text) {
        static const std::regex LINK(R"(\[\[[^\]]*\]\])");
        static const std::regex WORD(R"(\[[A-Za-z]\w*\])");
        links = std::distance(std::sregex_iterator(text.begin(), text.end(), LINK), std::sregex_iterator());
        const std::string unlinked = std::regex_replace(text, LINK, "");
        for (auto word = std::sregex_iterator(unlinked.begin(), unlinked.end(), WORD); word != std::sregex_iterator();
             ++word) {
            words.insert(word->str());
        }
        lineBreaks = std::ranges::count(text, '\n');
    }

    bool operator==(const Placeholders&) const = default;
};

std::string Describe(const Placeholders& placeholders) {
    return fmt::format("{} with {} links and {} line breaks", fmt::join(placeholders.words, " "), placeholders.links,
                       placeholders.lineBreaks);
}

TEST_F(StringKeys, TranslationsSayWhatEnglishSays) {
    for (const SystemLanguage language : JXString::AvailableLanguages) {
        if (language == English) continue;
        for (const auto& [key, text] : StringTable::Of(language).texts()) {
            const std::string* english = StringTable::Of(English).Find(key);
            if (!english) {
                ADD_FAILURE() << EnumName(language) << " has " << key << ", which English lacks";
                continue;
            }
            const Placeholders wanted(*english), given(text);
            EXPECT_EQ(given, wanted) << EnumName(language) << " " << key << ": " << Describe(given) << " instead of "
                                     << Describe(wanted);
        }
    }
}

// Every key of English is one that the game uses (see above), so a translated table must have them all; a missing one
// would show in English. A table that lacks more than half of them is not translated yet, and is only reported.
TEST_F(StringKeys, EveryTranslatedTableHasEveryKey) {
    const StringTable::Texts& english = EnglishTexts();
    for (const SystemLanguage language : JXString::AvailableLanguages) {
        std::vector<std::string> missing;
        for (const auto& [key, text] : english) {
            if (!StringTable::Of(language).Find(key)) missing.push_back(key);
        }
        if (2 * missing.size() > english.size()) {
            std::cout << EnumName(language) << " is not translated yet: " << missing.size() << " keys\n";
            continue;
        }
        EXPECT_THAT(missing, testing::IsEmpty()) << EnumName(language) << " lacks these keys";
    }
}

TEST_F(StringKeys, TheGatheringReadsTheSourcesRightly) {
    const std::string source = R"code(
        // JXString::Get("in.a.comment");
        const char quote = '"'; int big = 1'000;
        Get("first.key"); Get(R"x(raw.key)x"); Get("with \"escape\"");
        /* "also.a.comment" */ Get(fmt::format("prefix.{}", value));
    )code";
    EXPECT_THAT(LiteralsOf(source), testing::ElementsAre("first.key", "raw.key", R"(with \"escape\")", "prefix.{}"));
}

}  // namespace
}  // namespace twofold
