// The custom-level browser, by real input on a real library folder.
#include <chrono>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "audio/AudioManager.h"
#include "audio/PreviewSongPlayer.h"
#include "audio/scrMetronome.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/planets/scrPlanet.h"
#include "journeys/custom/CustomLevelTest.h"
#include "menus/browser/BrowserTiles.h"
#include "menus/browser/LevelDisplay.h"
#include "menus/browser/scnCLS.h"
#include "menus/portals/PortalCompanions.h"
#include "menus/portals/scrMenuMovingFloor.h"
#include "platform/media/TestMedia.h"
#include "platform/system/BackgroundJob.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"

namespace twofold::test {
namespace {

namespace fs = std::filesystem;

// The game starts in the browser's scene before a test body runs, so a test fills the library
// folder first and only then calls Enter, which takes the first frame.
class Browser : public testing::Test {
protected:
    // A development run also writes the diagnostic log.
    explicit Browser(bool developmentRun = false) : game({.scene = "scnCLS", .developmentRun = developmentRun}) {}

    // The key is both the folder's name and what a selected level's `key` is compared with. The
    // returned path lets a test put songs and pictures beside the level.
    static fs::path Shelve(const std::string& key, const std::string& settings) {
        return WriteLevel({.settings = settings}, LevelLibrary::levelsDir() / key / "main.korvan");
    }

    void Enter() {
        game.Step();
        game.ClickText("OK");
        game.StepSeconds(1.5);
    }

    // Gives the key of the level selected once the time has passed, or an empty string when none
    // is, so that a comparison fails instead of following a null pointer.
    std::string After(Key key, double seconds = 1.5) {
        game.Tap(key);
        game.StepSeconds(seconds);
        return KRVBase::cls().selectedLevel() ? KRVBase::cls().selectedLevel()->key : "";
    }

    // Taps as the orbit passes that direction, in degrees clockwise from up.
    void TapTowards(float degrees) {
        // A target of 270 accepts angles between 260 and 280. A failed assertion here leaves only
        // this helper: the calling test runs on, without the tap.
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

    Driver game;
};

// For tests that count lines of the diagnostic log. TEST_F builds a fixture without arguments,
// hence a class of its own to pass the flag.
class BrowserInDevelopment : public Browser {
protected:
    BrowserInDevelopment() : Browser(true) {}
};

TEST_F(Browser, AnEmptyLibrarySaysWhereItIsAndTakesPackagesMadeByZip) {
    Enter();
    EXPECT_TRUE(game.FindText(LevelLibrary::levelsDir().string()));
    EXPECT_TRUE(game.FindText(JXString::Get("cls.noLevels")));

    // With -j the archive holds the level's file at its root, without the folders above it.
    const fs::path level = WriteLevel({.settings = "'song': 'Zipped'"});
    ASSERT_EQ(RunProgram({"zip", "-j", Home() / "good.zip", level}).status, 0);
    ExpectLoggedError("Unzip failed: ");
    // One answer with three packages: the broken one must not stop those after it, and the second
    // copy of the good one meets the folder that the first has just made.
    game.AnswerDialog({WriteFile("bad.korvanzip", "no archive"), Home() / "good.zip", Home() / "good.zip"});
    After(Key::I);
    EXPECT_FALSE(fs::exists(LevelLibrary::levelsDir() / "bad"));
    EXPECT_EQ(TimesLogged("Directory already exists!"), 1);
    // The level is keyed by the archive's name, while the card shows the song's.
    EXPECT_EQ(After(Key::R), "good");
    EXPECT_TRUE(game.FindText("Zipped"));
}

// From top to bottom the list is hard, apple, zebra, easy. Apple comes before zebra at the same
// difficulty, although comparing the artists byte by byte would put 'Z' (90) before 'a' (97).
TEST_F(Browser, ListsHardestFirstAndPassesOverWhatIsNoLevel) {
    ExpectLoggedError("broken");
    Shelve("easy", "'difficulty': 3");
    // Reading /dev/zero never reaches an end, and the song is a huge size tag before 99,999
    // letters. The level must still be listed and selectable.
    Shelve("hard", "'difficulty': 10, 'previewImage': '/dev/zero', 'song': '<size=2000000000>" +
                       std::string(99'999, 'x') + "'");
    Shelve("zebra", "'difficulty': 7, 'artist': 'Zebra'");
    Shelve("apple", "'difficulty': 7, 'artist': 'apple'");
    WriteFile(LevelLibrary::levelsDir() / "broken/main.korvan", "[1, 2");
    fs::create_directories(LevelLibrary::levelsDir() / "pipe");
    // Opening a named pipe to read waits for a writer, and none ever comes, so a scan that opened
    // it like a file would hang here.
    mkfifo((LevelLibrary::levelsDir() / "pipe/main.korvan").c_str(), 0600);
    Enter();

    // Four levels open on the third, zebra. The second press stays on easy, because a list this
    // short does not wrap around.
    EXPECT_EQ(After(Key::Down), "easy");
    EXPECT_EQ(After(Key::Down), "easy");
    EXPECT_EQ(After(Key::Up), "zebra");
    EXPECT_EQ(After(Key::Up), "apple");
    TapTowards(0);
    EXPECT_EQ(KRVBase::cls().selectedLevel()->key, "hard");
    game.StepSeconds(1);

    // Deleting takes the selected level off the list, and a rescan does not bring it back: three
    // of the four remain, while its file stays on the disk.
    After(Key::Delete);
    After(Key::R);
    EXPECT_EQ(KRVBase::cls().levelCount(), 3);
    EXPECT_TRUE(fs::exists(LevelLibrary::levelsDir() / "hard/main.korvan"));
}

TEST_F(Browser, ALongListWrapsAroundOnItsGems) {
    for (char key = 'a'; key <= 'l'; ++key) Shelve({key}, fmt::format("'song': '{}'", key));
    Enter();
    // Twelve levels open on the seventh, g, so five steps reach l. The sixth goes onto the gem
    // past the end, where l stays selected, and the seventh comes out at a. The way back up takes
    // two steps likewise.
    for (int step = 0; step < 5; ++step) After(Key::Down, 0.1);
    EXPECT_EQ(After(Key::Down), "l");
    EXPECT_EQ(After(Key::Down), "a");
    After(Key::Up);
    EXPECT_EQ(After(Key::Up), "l");
}

TEST_F(Browser, ALevelNeverShowsOrPlaysWhatIsAnothers) {
    for (const auto& [key, seconds] : {std::pair("a", 5), std::pair("b", 8)}) {
        // Both levels name their files alike, so anything remembered by the bare file name would
        // mix them up. The lengths of 5 and 8 seconds tell the songs apart, and only b gets the
        // picture it names.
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
    // With the time already spent on this level, this runs past the end of the 5-second song, so
    // only a looping preview is still playing.
    game.StepSeconds(6);
    EXPECT_TRUE(preview.playing()) << "it loops";
    EXPECT_EQ(KRVBase::conductor().song->volume(), 0);
}

TEST_F(Browser, TheEntranceLeadsIntoTheLevelAndTheWayBackToItsTile) {
    Shelve("first", "'song': 'First'");
    Shelve("second", "'song': 'Second'");
    Enter();
    // Moves off the level on which the browser opens, so that finding "first" selected after the
    // return shows that the place was remembered.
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

TEST_F(BrowserInDevelopment, SaysWhatALevelLacksAndPreviewsInEverySongMode) {
    Shelve("lacking", "'songFilename': 'gone.ogg', 'previewImage': 'gone.png'");
    const fs::path sung = Shelve("sung", "'songFilename': 'song.ogg', 'previewSongStart': 0");
    fs::rename(MakeMedia("song.ogg", "sine=d=12"), sung.parent_path() / "song.ogg");
    Enter();
    ASSERT_EQ(KRVBase::cls().selectedLevel()->key, "sung");
    EXPECT_TRUE(display().previewSongPlayer->playing());

    After(Key::Up);
    EXPECT_EQ(TimesLogged("Couldn't load preview: gone.ogg*external"), 1);
    EXPECT_EQ(TimesLogged("file doesnt exist: " + (LevelLibrary::levelsDir() / "lacking/gone.png").string()), 1);
    EXPECT_EQ(display().portalQuad->material().mainTexture, display().emptyTexture);

    // The key goes round three modes, so the fourth press gives the first message again. Counting
    // from before each press keeps its earlier appearance out of the result.
    for (const std::string_view mode : {"not loading mp3s", "loading none", "loading all", "not loading mp3s"}) {
        const int before = TimesLogged(mode);
        game.Tap(Key::Digit7);
        EXPECT_EQ(TimesLogged(mode), before + 1) << mode;
    }
    // The last mode leaves out only mp3s, so the ogg must still play.
    After(Key::Down);
    EXPECT_TRUE(display().previewSongPlayer->playing());
}

TEST_F(BrowserInDevelopment, APreviewThatLoadsAfterTheSelectionMovedOnIsOnlyCached) {
    const fs::path slow = Shelve("slow", "'songFilename': 'slow.ogg', 'previewSongStart': 0");
    fs::rename(MakeMedia("slow.ogg", "sine=d=120"), slow.parent_path() / "slow.ogg");
    Shelve("still", "'song': 'Still'");
    Enter();
    ASSERT_EQ(KRVBase::cls().selectedLevel()->key, "still");

    // Decoding two minutes of song takes longer than the two frames of a tap.
    BackgroundJobs::SetDeterministic(false);
    game.Tap(Key::Up);
    // The selection may move on only after the display has turned to "slow", or its song might
    // never be asked for. Without a song name, the card shows the key.
    ASSERT_TRUE(game.StepUntil([] { return display().portalName->text == "slow"; }));
    game.Tap(Key::Down);
    // Decoding runs in real time beside the frames, so the limit is taken from the wall clock and
    // not from game time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (TimesLogged("song was quickly changed!") == 0 && std::chrono::steady_clock::now() < giveUp) game.Step();
    BackgroundJobs::SetDeterministic(true);

    EXPECT_EQ(TimesLogged("song was quickly changed!"), 1);
    EXPECT_EQ(KRVBase::cls().selectedLevel()->key, "still");
    // "still" has no song of its own, so a preview playing now could only be the late one.
    EXPECT_FALSE(display().previewSongPlayer->playing());
    EXPECT_TRUE(KRVBase::audioManager().FindOrLoadAudioClip("slow.ogg*external"));
}

TEST_F(Browser, ACardShowsALongStoryWholeAndScrollsThroughIt) {
    std::string story;
    for (int sentence = 0; story.size() < 1000; ++sentence) {
        story += fmt::format("Sentence {} of a story that goes on and on. ", sentence);
    }
    const std::string song = "A Song Whose Name Goes On " + std::string(300, 'o') + " And Ends";
    const std::string artist = "An Artist " + std::string(300, 'a') + " At Last";
    std::vector<std::string> links;
    links.reserve(12);
    for (int link = 0; link < 12; ++link) links.push_back(fmt::format("https://site{}.test/page", link));
    Shelve("short", "'artist': 'A'");
    Shelve("long", fmt::format("'song': '{}', 'artist': '{}', 'levelDesc': '{}', 'artistLinks': '{}'", song, artist,
                               story, fmt::join(links, ", ")));
    Enter();
    ASSERT_EQ(KRVBase::cls().selectedLevel()->key, "long");
    EXPECT_EQ(display().portalName->text, song);
    EXPECT_EQ(display().portalArtist->text, artist);
    EXPECT_EQ(display().portalDescription->text, '"' + story + '"');
    EXPECT_EQ(display().artistMediaContainer->children().size(), links.size());

    // The wheel over the card reads on rather than walking the planets.
    const Rect card = display().details->box().ScreenRect();
    // The card's rectangle counts y from the bottom and the pointer from the top of a screen 720
    // high: a centre at 500 is pointed at with 220.
    game.MovePointer({card.centre().x, 720 - card.centre().y});
    game.TurnWheel(-3);
    game.StepSeconds(1);
    EXPECT_GT(display().details->offset().y, 0);
    EXPECT_EQ(KRVBase::cls().selectedLevel()->key, "long");
}

TEST_F(Browser, TilesFadeTheirTextsAndTheCameraEasesAfterARidingGem) {
    for (char key = 'a'; key <= 'l'; ++key) Shelve({key}, fmt::format("'song': '{}', 'difficulty': 5", key));
    Enter();
    // Finds a tile's label by the name of its parent object, which is the level's key. It returns
    // a reference and so has no null to give: a missing label throws, which fails the test.
    const auto labelOf = [](std::string_view key) -> TileLabel& {
        for (TileLabel* label : Stage::Get().FindAll<TileLabel>()) {
            if (label->object().parent()->name == key) return *label;
        }
        throw std::runtime_error("no label");
    };
    ASSERT_EQ(KRVBase::cls().selectedLevel()->key, "g");
    EXPECT_NEAR(labelOf("f").title->color.a, 0.5f, 0.01f);
    EXPECT_NEAR(labelOf("e").artist->color.a, 0.3f, 0.01f);
    EXPECT_EQ(labelOf("f").InfoContainer->alpha, 1) << "the stars keep their colour";

    // Highlighting overshoots, so the text is at full strength well before the scale settles.
    game.Tap(Key::Up);
    game.Step(4);
    EXPECT_GT(labelOf("f").title->color.a, 0.9f);

    // From f, five steps reach a, and the sixth goes onto the gem with a still selected. The next
    // press sets the gem moving.
    for (int step = 0; step < 5; ++step) After(Key::Up, 0.1);
    ASSERT_EQ(After(Key::Up, 0.1), "a");
    game.Tap(Key::Up);
    const Transform& camera = KRVBase::controller().camy->transform();
    float furthestBehind = 0;
    // The lag exists only during the ride, so it is measured in every frame of it, against moving
    // gems alone. If no ride began, the distance would stay 0 and the check below would fail.
    while (KRVBase::controller().moving) {
        for (const scrMenuMovingFloor* gem : Stage::Get().FindAll<scrMenuMovingFloor>()) {
            if (!gem->moving) continue;
            furthestBehind = std::max(furthestBehind, std::abs(camera.position().y - gem->transform().position().y));
        }
        game.Step();
    }
    EXPECT_GT(furthestBehind, 0.5f);
    game.StepSeconds(1.5);
    EXPECT_NEAR(camera.position().y, KRVBase::controller().chosenplanet->transform().position().y, 0.05f);
}

TEST(ArtistLinks, AlwaysLeadToTheWeb) {
    // Spaces are trimmed and the empty entry between the commas is dropped, which leaves three.
    // The bare host and the file address must come out as https addresses too.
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
    // At 120 beats a minute a tick comes every 0.5 seconds: at 0, 0.5, 1 and 1.5 within this time.
    // In bars of three they are 1, 2, 3 and 1 again, hence two first ticks and one third.
    game.StepSeconds(1.8);
    EXPECT_EQ(TimesLogged("Tick: 1/3"), 2);
    EXPECT_EQ(TimesLogged("Tick: 3/3"), 1);
}

}  // namespace
}  // namespace twofold::test
