// The custom-level browser, by real input on a real library folder.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "audio/PreviewSongPlayer.h"
#include "audio/scrMetronome.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/planets/scrPlanet.h"
#include "journeys/custom/CustomLevelTest.h"
#include "menus/browser/LevelDisplay.h"
#include "menus/browser/scnCLS.h"
#include "menus/portals/PortalCompanions.h"
#include "platform/media/TestMedia.h"

namespace twofold::test {
namespace {

namespace fs = std::filesystem;

class Browser : public testing::Test {
protected:
    static fs::path Shelve(const std::string& key, const std::string& settings) {
        return WriteLevel({.settings = settings}, LevelLibrary::levelsDir() / key / "main.korvan");
    }

    void Enter() {
        game.Step();
        game.ClickText("OK");
        game.StepSeconds(1.5);
    }

    std::string After(Key key, double seconds = 1.5) {
        game.Tap(key);
        game.StepSeconds(seconds);
        return KRVBase::cls().selectedLevel() ? KRVBase::cls().selectedLevel()->key : "";
    }

    // Taps as the orbit passes that direction, in degrees clockwise from up.
    void TapTowards(float degrees) {
        ASSERT_TRUE(game.StepUntil([&] {
            const auto angle = static_cast<float>(KRVBase::controller().chosenplanet->angle);
            return std::abs(DeltaDegrees(angle * RAD_TO_DEG, degrees)) < 10;
        }));
        game.Tap(Key::Space);
    }

    bool Reaches(std::string_view scene) {
        return game.StepUntil([&] { return game.scene() == scene; });
    }
    static LevelDisplay& display() { return *KRVBase::cls().display; }

    Driver game{{.scene = "scnCLS"}};
};

TEST_F(Browser, AnEmptyLibrarySaysWhereItIsAndTakesPackagesMadeByZip) {
    Enter();
    EXPECT_TRUE(game.FindText(LevelLibrary::levelsDir().string()));
    EXPECT_TRUE(game.FindText(JXString::Get("cls.noLevels")));

    const fs::path level = WriteLevel({.settings = "'song': 'Zipped'"});
    ASSERT_EQ(RunProgram({"zip", "-j", Home() / "good.zip", level}).status, 0);
    ExpectLoggedError("Unzip failed: ");
    game.AnswerDialog({WriteFile("bad.korvanzip", "no archive"), Home() / "good.zip", Home() / "good.zip"});
    After(Key::I);
    EXPECT_FALSE(fs::exists(LevelLibrary::levelsDir() / "bad"));
    EXPECT_EQ(TimesLogged("Directory already exists!"), 1);
    EXPECT_EQ(After(Key::R), "good");
    EXPECT_TRUE(game.FindText("Zipped"));
}

TEST_F(Browser, ListsHardestFirstAndPassesOverWhatIsNoLevel) {
    ExpectLoggedError("broken");
    Shelve("easy", "'difficulty': 3");
    Shelve("hard", "'difficulty': 10, 'previewImage': '/dev/zero', 'song': '<size=2000000000>" +
                       std::string(99'999, 'x') + "'");
    Shelve("zebra", "'difficulty': 7, 'artist': 'Zebra'");
    Shelve("apple", "'difficulty': 7, 'artist': 'apple'");
    WriteFile(LevelLibrary::levelsDir() / "broken/main.korvan", "[1, 2");
    fs::create_directories(LevelLibrary::levelsDir() / "pipe");
    mkfifo((LevelLibrary::levelsDir() / "pipe/main.korvan").c_str(), 0600);
    Enter();

    EXPECT_EQ(After(Key::Down), "easy");
    EXPECT_EQ(After(Key::Down), "easy");
    EXPECT_EQ(After(Key::Up), "zebra");
    EXPECT_EQ(After(Key::Up), "apple");
    TapTowards(0);
    EXPECT_EQ(KRVBase::cls().selectedLevel()->key, "hard");
    game.StepSeconds(1);

    After(Key::Delete);
    After(Key::R);
    EXPECT_EQ(KRVBase::cls().levelCount(), 3);
    EXPECT_TRUE(fs::exists(LevelLibrary::levelsDir() / "hard/main.korvan"));
}

TEST_F(Browser, ALongListWrapsAroundOnItsGems) {
    for (char key = 'a'; key <= 'l'; ++key) Shelve({key}, fmt::format("'song': '{}'", key));
    Enter();
    for (int step = 0; step < 5; ++step) After(Key::Down, 0.1);
    EXPECT_EQ(After(Key::Down), "l");
    EXPECT_EQ(After(Key::Down), "a");
    After(Key::Up);
    EXPECT_EQ(After(Key::Up), "l");
}

TEST_F(Browser, ALevelNeverShowsOrPlaysWhatIsAnothers) {
    for (const auto& [key, seconds] : {std::pair("a", 5), std::pair("b", 8)}) {
        const fs::path file =
            Shelve(key, "'songFilename': 'song.ogg', 'previewImage': 'cover.png', 'previewSongStart': 0");
        fs::rename(MakeMedia("song.ogg", fmt::format("sine=d={}", seconds)), file.parent_path() / "song.ogg");
    }
    WritePicture(LevelLibrary::levelsDir() / "b/cover.png", {40, 20}, Colors::Red);
    Enter();
    const PreviewSongPlayer& preview = *display().previewSongPlayer;
    EXPECT_EQ(display().portalQuad->material().mainTexture->size(), IVec2(40, 20));
    EXPECT_NEAR(preview.audioSource->clip()->length(), 8, 0.1);

    After(Key::Up);
    EXPECT_EQ(display().portalQuad->material().mainTexture, display().emptyTexture);
    EXPECT_NEAR(preview.audioSource->clip()->length(), 5, 0.1);
    game.StepSeconds(6);
    EXPECT_TRUE(preview.playing()) << "it loops";
    EXPECT_EQ(KRVBase::conductor().song->volume(), 0);
}

TEST_F(Browser, TheEntranceLeadsIntoTheLevelAndTheWayBackToItsTile) {
    Shelve("first", "'song': 'First'");
    Shelve("second", "'song': 'Second'");
    Enter();
    After(Key::Up);
    After(Key::S);
    TapTowards(270);
    ASSERT_TRUE(Reaches("scnEditor"));
    TestPlayer(game).Begin();
    EXPECT_FLOAT_EQ(KRVBase::conductor().song->pitch(), 1.1f);

    scrController::QuitToMainMenu();
    ASSERT_TRUE(Reaches("scnCLS"));
    game.StepSeconds(1);
    EXPECT_EQ(KRVBase::cls().selectedLevel()->key, "first");
    game.ClickText(JXString::Get("levelSelect.back"));
    EXPECT_TRUE(Reaches("scnMobileMenu"));
}

TEST(ArtistLinks, AlwaysLeadToTheWeb) {
    const auto links = LevelLibrary::ParseLinks("https://youtu.test/x , someone.bandcamp.test,,file:///etc/passwd");
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].icon, "youtube");
    EXPECT_EQ(links[1].icon, "bandcamp");
    for (const auto& link : links) EXPECT_THAT(link.address, testing::StartsWith("https://"));
}

TEST(Metronome, CountsItsBarsOnTheMainThread) {
    Driver game({.scene = "scnEditor"});
    game.Step();
    scrController::setAudioPaused(false);
    SceneObject::Create("Metronome").Add<scrMetronome>(120, 0.5f, 3);
    game.StepSeconds(1.8);
    EXPECT_EQ(TimesLogged("Tick: 1/3"), 2);
    EXPECT_EQ(TimesLogged("Tick: 3/3"), 1);
}

}  // namespace
}  // namespace twofold::test
