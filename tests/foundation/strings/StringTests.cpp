/*
 * Covers the path of a text from its table to the screen: parsing, choosing language and variant,
 * filling in placeholders, picking a font, and replacing entries from a downloaded sheet. The
 * current language is shared state behind JXString, so the calls in a test build on the last
 * ChangeLanguage. Cases that need scene objects, a device or frames use the engine fixture; pure
 * parsing and script detection do without.
 */
#include <gmock/gmock.h>

#include "foundation/BuildSwitches.h"
#include "foundation/FakeController.h"
#include "foundation/JXConstants.h"
#include "foundation/strings/JXString.h"
#include "foundation/strings/LanguageComponents.h"
#include "foundation/strings/StringTable.h"
#include "platform/text/WorldText.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Programs.h"

namespace twofold {
namespace {

using enum SystemLanguage;
using Localisation = test::EngineTest;

TEST(StringTables, ReadEntriesAndReportMergeAccidents) {
    // Only the first equals sign splits, and blanks around key and text are dropped. Backslash and
    // n become a line break, while a doubled backslash yields one backslash and leaves the n
    // alone. An empty text becomes a single space.
    const StringTable table = StringTable::Parse("# note\r\n a = x = y\\nz\\\\n \r\nb=\nc=1\nc=1\nd=1\nd=2\n<<<<<<<\n");
    EXPECT_EQ(table.texts(), (StringTable::Texts{{"a", "x = y\nz\\n"}, {"b", " "}, {"c", "1"}, {"d", "2"}}));
    // Repeating c with the same text is no problem. The two texts for d are reported, and the
    // later one is kept.
    EXPECT_THAT(table.problems(), testing::ElementsAre("two texts for d", "not an entry: <<<<<<<"));
}

TEST(StringTables, TheShippedOnesAreSound) {
    for (const SystemLanguage language : JXString::AvailableLanguages) {
        const StringTable& table = StringTable::Of(language);
        EXPECT_THAT(table.problems(), testing::IsEmpty()) << EnumName(language);
        EXPECT_TRUE(table.Find("pauseMenu.settings.myLanguage")) << EnumName(language);
    }
}

TEST_F(Localisation, StartsInTheMachinesLanguage) {
    // The script outranks the region: zh-Hans-HK is simplified despite its HK. Tags without a
    // table give Unknown.
    const std::pair<const char*, SystemLanguage> tags[] = {{"pt-BR", Portuguese},
                                                           {"zh-TW", ChineseTraditional},
                                                           {"zh-Hans-HK", ChineseSimplified},
                                                           {"fr", Unknown},
                                                           {"", Unknown}};
    for (const auto& [tag, language] : tags) EXPECT_EQ(LanguageOfTag(tag), language) << tag;

    device.machineInfo.languageTag = "zh";
    EXPECT_EQ(JXString::language(), ChineseSimplified);
    // The Chinese colon is full width and gets no blank after it, whereas English adds one.
    EXPECT_EQ(JXString::GetColon(), "：");
    EXPECT_EQ(JXString::GetColonGap(), "：");
    // Unknown can't be the current language; English steps in.
    JXString::ChangeLanguage(Unknown);
    EXPECT_EQ(JXString::language(), English);
    EXPECT_EQ(JXString::GetColonGap(), ": ");
}

TEST_F(Localisation, PrefersTheLanguageThenTheVariant) {
    StringTable::Of(English).Set("go", "Press");
    StringTable::Of(English).Set("go.mobile", "Tap");
    StringTable::Of(English).Set("saved", "Saved [file] as [kind]");
    StringTable::Of(Polish).Set("go", "Naciśnij");
    EXPECT_EQ(JXString::Get("go"), "Tap");
    EXPECT_EQ(JXString::Get("nothing"), "missing key nothing");
    BuildSwitches::Select(Build::Desktop);
    EXPECT_EQ(JXString::Get("go"), "Press");

    BuildSwitches::Select(Build::Phone);
    JXString::ChangeLanguage(Polish);
    // Polish has no mobile variant, yet its plain text beats the English "Tap": the language is
    // settled before the variant.
    EXPECT_EQ(JXString::Get("go"), "Naciśnij");
    // Polish lacks "saved", so the English text is used. The "[kind]" put in for "[file]" isn't
    // replaced in turn, as inserted text isn't searched again.
    EXPECT_EQ(JXString::Get("saved", {{"[file]", "[kind]"}, {"[kind]", "zip"}}), "Saved [kind] as zip");
}

TEST_F(Localisation, AFontChangeKeepsATextsApparentSize) {
    for (const SystemLanguage language : JXString::AvailableLanguages) {
        JXString::ChangeLanguage(language);
        TextBlock text;
        text.fontSize = 100;
        JXString::SetLocalizedFont(text);
        // The second call must change nothing; a correction applied twice would spoil the products
        // below.
        JXString::SetLocalizedFont(text);
        EXPECT_NEAR(text.fontSize * text.font->description().sizeCorrection, 100, 0.01) << EnumName(language);
        EXPECT_NEAR(text.lineSpacing * text.font->description().lineHeightCorrection, 1, 1e-5) << EnumName(language);
    }

    JXString::ChangeLanguage(English);
    TextBlock korean;
    korean.font = JXConstants::data().koreanFont;
    korean.fontSize = 20;
    // A text already in the Korean font keeps its size and spacing under English.
    JXString::SetLocalizedFont(korean);
    EXPECT_EQ(korean.fontSize, 20);
    EXPECT_EQ(korean.lineSpacing, 1);
}

TEST_F(Localisation, ComponentsFollowTheLanguage) {
    test::FakeController& controller = test::FakeController::Create();
    controller.object().Add<scrWebTabLanguageSwitch>();
    // Tab moves on to simplified Chinese and restarts the controller once; the label made
    // afterwards relies on that language.
    Tap(Key::Tab);
    EXPECT_EQ(controller.restarts, 1);

    SceneObject& label = SceneObject::Create("Label");
    const WorldText& text = label.Add<WorldText>();
    label.Add<JXStringToUIText>("audioOutput.speaker");
    SceneObject& latinOnly = SceneObject::Create("Latin only");
    latinOnly.Add<scrEnableOnlyForLanguage>().english = true;
    Step();
    EXPECT_EQ(text.text, "扬声器");
    EXPECT_EQ(text.font, JXConstants::data().chineseSimplifiedFont);
    EXPECT_FALSE(latinOnly.active());
}

TEST(Scripts, AreToldApart) {
    const JXConstants& constants = JXConstants::data();
    EXPECT_EQ(JXString::GetAppropiateFontForString("한국어"), constants.koreanFont);
    // The kana in the middle decides for Japanese, since the other two characters occur in Chinese
    // as well.
    EXPECT_EQ(JXString::GetAppropiateFontForString("星の歌"), constants.japaneseFont);
    EXPECT_EQ(JXString::GetAppropiateFontForString("Орбита"), constants.latinFont);
    // Blanks go between characters but not before the full stop.
    EXPECT_EQ(JXString::AddSpacesToChineseString("双重轨道。"), "双 重 轨 道。");
}

// The optional tells a download still running from one that failed. It belongs to the caller, who
// has to keep it alive until it is filled.
Task<> Download(std::optional<bool>* outcome) {
    Task<bool> download = JXString::DownloadStringsFromWeb();
    *outcome = co_await download;
}

TEST_F(Localisation, TakesTheTranslatorsSheet) {
    test::LoopbackServer server;
    const auto download = [&](const std::string& address) {
        JXConstants::data().addresses.stringSheet = address;
        std::optional<bool> outcome;
        SceneObject::Create("Downloader").Add<Behaviour>().StartTask(Download(&outcome));
        // The comma runs a Step before each look, so frames go by while the download is awaited.
        EXPECT_TRUE(test::Eventually([&] { return Step(), outcome.has_value(); }));
        return outcome;
    };
    EXPECT_EQ(download(""), false);
    EXPECT_EQ(download(server.Address("/gone")), false);
    // The quoted field holds a comma, a line break and doubled quotes, which come out as single
    // ones.
    EXPECT_EQ(
        download(server.Serve("/sheet", {.body = "Key,English,Korean\r\nhello,\"Say \"\"hi\"\",\nthen go\",안녕\r\n"})),
        true);
    EXPECT_EQ(JXString::Get("hello"), "Say \"hi\",\nthen go");
    EXPECT_EQ(JXString::GetInLanguage("hello", Korean), "안녕");
}

}  // namespace
}  // namespace twofold
