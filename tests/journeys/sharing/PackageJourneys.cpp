// From an author's editor to another player: conversion, export, download and import.
#include "editor/files/LevelDownload.h"
#include "editor/files/LevelPackage.h"
#include "foundation/strings/JXString.h"
#include "journeys/editor/Authoring.h"
#include "levels/custom/media/scrCustomBackgroundSprite.h"
#include "menus/browser/LevelLibrary.h"
#include "platform/media/TestMedia.h"
#include "platform/scene/Stage.h"
#include "platform/sound/ClipLoading.h"
#include "platform/system/Strings.h"
#include "support/LoopbackServer.h"

namespace twofold::test {
namespace {

using testing::UnorderedElementsAre;

// Ends in a comma so that a test's own settings can follow it directly. The picture it names is
// the one Open writes beside the level.
constexpr std::string_view READY =
    "'song': 'Song', 'artist': 'Artist', 'author': 'Author', 'previewImage': 'cover.png', ";

// Drives the editor the way a user would, through shortcuts, tabs, popups and file dialogs. Open
// prepares a level on disk and loads it. AskForExport and Export then take it out as a package,
// while Download brings one in from an address. Export and Packed both write to the same package
// path, so a test that needs two packages has to keep the bytes and not the path.
class Sharing : public Authoring {
protected:
    // Each call writes to the same level path, so a loop can open one variant after another and
    // the later text replaces the earlier. The caption settings come first and the test's own
    // settings are appended to them.
    void Open(const std::string& settings, std::vector<std::string> actions = {}) {
        WritePicture("mine/cover.png", {8, 8}, Colors::Green);
        Command(Key::O, {WriteLevel({"RRUR", std::string(READY) + settings, std::move(actions)}, "mine/tour.korvan")});
        game.StepSeconds(3);
    }

    // Finds the button by its translation key, so the tests hold no copy of the wording. It
    // settles afterwards, so that what the click sets off has run before the next line looks.
    void Press(std::string_view key) {
        game.ClickText(JXString::Get(key));
        Settle();
    }
    // Steps frames until the message is on screen, and gives up after the limit of 4. The name is
    // filled in for [file] before the search, so a message about a different file does not count.
    bool Says(std::string_view key, std::string_view name = {}) {
        return game.StepUntil([&] { return game.FindText(JXString::Get(key, {{"[file]", name}})).has_value(); }, 4);
    }

    // Goes through the control in the level settings, so the tab is brought forward first if
    // another event type is selected. What opens next depends on the song: it may offer conversion
    // or go straight to exporting.
    void AskForExport() {
        if (settings().selectedEventType != Type::LevelSettings) Click(Tab(settings(), Type::LevelSettings));
        Click(Part(settings(), "exportPackage/Control"));
    }

    void Export() {
        AskForExport();
        // The path is handed over before the button is pressed, so that the answer is already
        // waiting when the file dialog asks for it.
        game.AnswerDialog({package});
        Press("editor.dialog.exportNow");
    }

    // The transfer runs in real time, and frames go on meanwhile.
    void Download(const std::string& address, bool toItsEnd = true) {
        // After a failed download the popup is still showing. The shortcut is sent only when no
        // popup is up, which lets a test call this several times in a row.
        if (!editor().popups->showingPopup()) Command(Key::U, {});
        Enter(download().levelLinkInput->box(), address);
        game.ClickText(JXString::Get("editor.dialog.download"));
        if (toItsEnd) {
            // The comma runs one frame before each check, because the editor takes note of the
            // transfer's end in its own frames. With toItsEnd false the method returns while the
            // transfer is still running.
            ASSERT_TRUE(Eventually([&] { return game.Step(), !download().downloadingLevel(); }));
        }
    }
    static LevelDownload& download() { return editor().object().Require<LevelDownload>(); }

    // Gives back the archive's bytes, ready to be served, so packing again at the same path does
    // not change what was returned before. The cover is plain text and not an image, which is
    // enough where a test only compares its contents.
    std::string Packed(const std::string& name, const fs::path& source) {
        Zip::Pack(package, {{name, source}, {"cover.png", WriteFile("cover.png", "picture")}});
        return ReadFile(package);
    }

    // Lies beside the author's "mine" folder and not in it, so the package survives when that
    // folder is removed.
    const fs::path package = Home() / "tour.korvanzip";
};

// Gives the time in seconds of the highest sample. Samples of the channels are interleaved, so the
// index is divided by the channel count and then by the rate: index 132300 in a stereo clip at
// 44100 is 132300 / 2 / 44100 = 1.5.
double LoudestMoment(const fs::path& song) {
    auto job = ClipLoading::DecodeInBackground(song);
    const AudioClipPtr clip = job.Take();
    const std::span<const float> samples = clip->Samples();
    return static_cast<double>(std::ranges::max_element(samples) - samples.begin()) / clip->channels() /
           clip->sampleRate();
}

TEST_F(Sharing, ALevelTravelsToAnotherPlayerWhoPlaysItToItsEnd) {
    fs::create_directories(Home() / "mine/art");
    // The sound is a single spike at 1.5 seconds. One millisecond to either side it has fallen to
    // e^-3, about a twentieth, so its peak marks a moment exactly and shows any shift that
    // conversion brings in.
    MakeMedia("mine/song.mp3", "aevalsrc=0.9*exp(-abs(t-1.5)*3000):d=8:s=44100", "-b:a 192k");
    MakeMedia("mine/film.mp4", "testsrc=d=2:s=64x48");
    WritePicture("mine/art/moon.png", {8, 8}, Colors::White);
    // Nothing in the settings or actions of tour.korvan mentions these two parts. Their numbered
    // names beside it are what makes them belong to it, and the export renames them sub1 and sub2.
    for (const char* part : {"mine/tour1.korvan", "mine/tour2.korvan"}) {
        WriteLevel({"RRR", fmt::format("'song': '{}', 'songFilename': 'song.mp3'", part)}, part);
    }
    Open("'songFilename': 'song.mp3', 'bgVideo': 'film.mp4'",
         {Action(1, "AddDecoration", "'decorationImage': 'art/moon.png'")});

    AskForExport();
    Press("editor.dialog.convert");
    ASSERT_TRUE(Says("editor.dialog.conversionSuccessful"));
    Press("editor.dialog.ok");
    EXPECT_EQ(RunProgram({"ogginfo", Home() / "mine/song.ogg"}).status, 0);
    // An encoder or decoder that adds or drops silence at the start would move the spike and put
    // the song out of step with the level. One millisecond is the most allowed.
    EXPECT_NEAR(LoudestMoment(Home() / "mine/song.ogg"), LoudestMoment(Home() / "mine/song.mp3"), 0.001);

    Export();
    ASSERT_TRUE(Says("editor.notification.levelExported"));
    EXPECT_EQ(RunProgram({"unzip", "-t", package}).status, 0);
    // Both songs have to travel: the main level now plays the converted song.ogg, while the two
    // parts still name song.mp3. The decoration keeps its subfolder, since the level refers to it
    // by that relative path.
    EXPECT_THAT(Strings::Split(Strings::Trim(RunProgram({"unzip", "-Z1", package}).output), '\n'),
                UnorderedElementsAre("main.korvan", "sub1.korvan", "sub2.korvan", "cover.png", "song.ogg", "song.mp3",
                                     "film.mp4", "art/moon.png"));

    // The other player has another home, and none of the author's files or records.
    fs::remove_all(Home() / "mine");
    // The data path has to be worked out again after HOME changes, hence the Load. The check below
    // stops the test if the path still points to the author's home, where the import would prove
    // nothing.
    setenv("HOME", (Home() / "other").c_str(), 1);
    Persistence::Load();
    ASSERT_TRUE(LevelPackage::IsInside(Persistence::DataPath(), Home() / "other"));
    KRVBase::GoToScene(GCNS::sceneCustomLevelSelect);
    Settle();
    Press("editor.dialog.ok");
    Command(Key::I, {package});
    game.Tap(Key::R);
    game.StepSeconds(2);
    // The main level and its two parts are counted together as one world.
    EXPECT_TRUE(Sees("World\n3 levels"));

    Press("levelSelect.play");
    TestPlayer player(game);
    // One round for each part. The press after the end leads on to the next part, and after the
    // last one to the results. A clip must be present each time, and it can only come from the
    // package because the author's folder is gone.
    for (int part = 0; part < 3; ++part) {
        player.Begin();
        EXPECT_TRUE(KRVBase::conductor().song->clip());
        ASSERT_TRUE(player.PlayToEnd());
        player.Press();
    }
    EXPECT_TRUE(game.StepUntil([&] {
        return std::ranges::any_of(game.Texts(),
                                   [](const VisibleText& text) { return text.text.starts_with("Accuracy: 100.0%"); });
    }));
}

TEST_F(Sharing, ExportStopsAtAFileThatIsMissingOrNotTheLevels) {
    WriteFile("secret.png", "private");
    fs::create_directories(Home() / "mine");
    // The song is a real Ogg file, so the export is not held up by the offer to convert and gets
    // as far as checking the other files.
    MakeMedia("mine/song.ogg", "sine=d=1");
    // The link itself lies inside the level's folder and only its target is outside, so comparing
    // the path as written would not catch it.
    fs::create_symlink(Home() / "secret.png", Home() / "mine/link.png");
    const std::pair<std::string, const char*> cases[] = {{"gone.png", "editor.notification.exportMissing"},
                                                         {"../secret.png", "editor.notification.exportOutside"},
                                                         {"link.png", "editor.notification.exportOutside"}};
    for (const auto& [name, message] : cases) {
        Open("'songFilename': 'song.ogg', 'artistPermission': '" + name + "'");
        Export();
        EXPECT_TRUE(Says(message, name)) << name;
        EXPECT_FALSE(fs::exists(package));
    }
}

// One file is real audio but lasts only 5 milliseconds, the other is not audio at all. Both must
// end in the same message, and the level must go on naming its old song, as no converted file
// exists to take its place.
TEST_F(Sharing, ASongThatCannotBeConvertedEndsInAPopupThatCloses) {
    fs::create_directories(Home() / "mine");
    MakeMedia("mine/blip.wav", "sine=d=0.005");
    WriteFile("mine/noise.mp3", "not a song");
    for (const std::string song : {"blip.wav", "noise.mp3"}) {
        Open("'songFilename': '" + song + "'");
        AskForExport();
        Press("editor.dialog.convert");
        ASSERT_TRUE(Says("editor.dialog.conversionSongNotFound"));
        Press("editor.dialog.ok");
        EXPECT_FALSE(editor().popups->showingPopup());
        EXPECT_EQ(level().songFilename(), song);
    }
}

TEST_F(Sharing, ADownloadThatFailsSaysWhyAndLeavesNothing) {
    using Fault = LoopbackServer::Answer::Fault;
    ExpectLoggedError("Unzip failed: ");
    LoopbackServer server;
    const std::string noLevel = Packed(".hidden.korvan", WriteLevel({}));
    // In order: nothing at the address, a connection that breaks off partway, a scheme that is
    // refused although the file exists on disk, a reply that is no archive, and a sound archive
    // whose only level has a hidden name and so is not found.
    const std::pair<std::string, const char*> cases[] = {
        {server.Address("/absent"), "editor.notification.downloadFailed"},
        {server.Serve("/cut", {.body = noLevel, .fault = Fault::HangsUp}), "editor.notification.downloadFailed"},
        {"file://" + package.string(), "editor.notification.downloadFailed"},
        {server.Serve("/page", {.body = "<html>"}), "editor.notification.unzipFailed"},
        {server.Serve("/empty", {.body = noLevel}), "editor.notification.levelNotFound"}};
    for (const auto& [address, message] : cases) {
        Download(address);
        EXPECT_TRUE(Says(message)) << address;
        EXPECT_TRUE(Eventually([] { return fs::is_empty(LevelPackage::WorkingFolder()); })) << address;
    }

    // This reply never finishes, so the frames stepped next show that the editor keeps running
    // during a transfer. Cancelling ends the download at once but leaves the popup open for
    // another address.
    Download(server.Serve("/slow", {.body = noLevel, .fault = Fault::Stalls}), false);
    game.StepSeconds(5);
    EXPECT_TRUE(download().downloadingLevel());
    Press("editor.dialog.cancel");
    EXPECT_FALSE(download().downloadingLevel());
    EXPECT_TRUE(editor().popups->showingPopup());
    // The transfer's thread drops the part it received as it ends.
    EXPECT_TRUE(Eventually([] { return fs::is_empty(LevelPackage::WorkingFolder()); }));
    // None of these addresses ends in a usable file name: the first gives "..", the second "."
    // once the query is cut off, the third nothing. The fixed name is used instead, since ".."
    // would lead out of the working folder.
    for (const char* address : {"http://host/..", "http://host/.?.", "http://host/"}) {
        EXPECT_EQ(LevelPackage::GetDataPathFromURL(address), LevelPackage::WorkingFolder() / "download");
    }
}

TEST_F(Sharing, ADownloadedLevelOpensAndIsSavedWithItsMediaWhereItWillLast) {
    LoopbackServer server;
    const std::string target =
        server.Serve("/a.zip", {.body = Packed("main.korvan", WriteLevel({"RUL", std::string(READY)}))});
    // The first address only redirects to the package, so the level opens only if the redirect is
    // followed.
    Download(server.Serve("/moved", {.status = 302, .location = target}));
    Settle();
    EXPECT_EQ(level().pathData, "RUL");

    Command(Key::S, {file});
    EXPECT_EQ(levelPath(), file);
    game.Quit();
    // The working folder goes when the game quits. The cover therefore has to have been copied
    // beside the saved level, or the level would lose its picture.
    EXPECT_FALSE(fs::exists(LevelPackage::WorkingFolder()));
    EXPECT_EQ(ReadFile(file.parent_path() / "cover.png"), "picture");
}

// Two packages at addresses that end in the same name, each with its own picture. Undo and redo go back and forth
// between them after the second download, and each level keeps its own files: the picture shown, the one saved beside
// it and the folder that takes its backup.
TEST_F(Sharing, EachDownloadKeepsItsOwnFilesForUndoAndRedo) {
    // The sizes differ so that the size of the picture on screen tells which level's file was
    // loaded, although both files have the same name.
    constexpr IVec2 FIRST_PICTURE{8, 8};
    constexpr IVec2 SECOND_PICTURE{16, 4};
    const auto packageOf = [&](const std::string& name, const std::string& path, IVec2 picture) {
        WritePicture(name + "/sky.png", picture, Colors::White);
        const fs::path level = WriteLevel({path, "'bgImage': 'sky.png'"}, name + "/main.korvan");
        Zip::Pack(package, {{"main.korvan", level}, {"sky.png", Home() / name / "sky.png"}});
        return ReadFile(package);
    };
    const auto pictureShown = []() -> IVec2 { return KRVBase::customLevel().customBackground->baseSprite.pixelSize(); };
    const fs::path savedFirst = Home() / "saved/first";
    const fs::path savedSecond = Home() / "saved/second";
    fs::create_directories(savedFirst);
    fs::create_directories(savedSecond);
    LoopbackServer server;
    const std::string first = server.Serve("/one/level.zip", {.body = packageOf("one", "RRRR", FIRST_PICTURE)});
    const std::string second = server.Serve("/two/level.zip", {.body = packageOf("two", "RR", SECOND_PICTURE)});

    Download(first);
    Settle();
    const fs::path firstFile = levelPath();
    // Adds a tile to the first level, RRRR becoming RRRRR, so that undo has to bring back the
    // edited level and not the one in the package.
    game.Tap(Key::End);
    game.Tap(Key::D);
    Settle();
    Download(second);
    Settle();
    const fs::path secondFile = levelPath();
    const std::string secondAsUnpacked = ReadFile(secondFile);
    EXPECT_NE(firstFile.parent_path(), secondFile.parent_path());
    ASSERT_EQ(pictureShown(), SECOND_PICTURE);

    // A single undo goes back across the whole download, to the first level with its added tile
    // still there.
    game.Tap(Key::LeftCtrl, Key::Z);
    Settle();
    EXPECT_EQ(levelPath(), firstFile);
    EXPECT_EQ(level().pathData, "RRRRR");
    EXPECT_EQ(pictureShown(), FIRST_PICTURE);
    // Waits just past one backup interval. The backup must land in the folder of the level now
    // open, and the second download's file must stay as it was unpacked.
    game.StepSeconds(editor().files->backupInterval + 1);
    EXPECT_TRUE(fs::exists(firstFile.parent_path() / "backup.korvan"));
    EXPECT_FALSE(fs::exists(secondFile.parent_path() / "backup.korvan"));
    EXPECT_EQ(ReadFile(secondFile), secondAsUnpacked);
    Command(Key::S, {savedFirst / "main.korvan"});
    EXPECT_EQ(ReadFile(savedFirst / "sky.png"), ReadFile(Home() / "one/sky.png"));

    game.Tap(Key::LeftCtrl, Key::Y);
    Settle();
    EXPECT_EQ(levelPath(), secondFile);
    EXPECT_EQ(level().pathData, "RR");
    EXPECT_EQ(pictureShown(), SECOND_PICTURE);
    Command(Key::S, {savedSecond / "main.korvan"});
    EXPECT_EQ(ReadFile(savedSecond / "sky.png"), ReadFile(Home() / "two/sky.png"));
    // Checked again because saving the second level must not touch the picture saved with the
    // first.
    EXPECT_EQ(ReadFile(savedFirst / "sky.png"), ReadFile(Home() / "one/sky.png"));

    game.Quit();
    EXPECT_FALSE(fs::exists(LevelPackage::WorkingFolder()));
}

}  // namespace
}  // namespace twofold::test
