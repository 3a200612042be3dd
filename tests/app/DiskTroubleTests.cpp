// A full disk and a read-only data folder, made for real in a mount namespace of the test's own: progress saved before
// stays whole, the player is told once rather than every frame, and saving works again once the trouble is gone.
#include <cstring>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "drive/TestPlayer.h"
#include "editor/scnEditor.h"
#include "foundation/GCNS.h"
#include "foundation/KRVBase.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

namespace fs = std::filesystem;

constexpr int DATA_DISK_KIBIBYTES = 2048;

fs::path DataFolder() {
    return Home() / ".local/share/twofold-orbit";
}

class DataFolderTrouble : public testing::Test {
protected:
    void WinTheLevel() {
        KRVBase::GoToScene("1-1");
        game.Step(2);
        TestPlayer player(game);
        player.Begin();
        ASSERT_TRUE(player.PlayToEnd());
        game.StepSeconds(2);
    }

    // A save from the settings page, and a win, each of which saves.
    void SaveInEveryWay() {
        Persistence::SetGlobalVolume(3);
        Persistence::Save();
        ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    }

    // Every way of saving fails with `error`, logged, while play goes on, and the saved file stays as it was.
    void ExpectEverySaveToFailAndKeep(const std::string& saved, std::string error) {
        ExpectLoggedError(std::move(error));
        const int before = Log::ErrorCount();
        ASSERT_NO_FATAL_FAILURE(SaveInEveryWay());
        EXPECT_GE(Log::ErrorCount() - before, 1);
        EXPECT_EQ(ErrorsWhileItPlaysOn(), 0);
        EXPECT_EQ(SavedFile(), saved);
    }

    static std::string SavedFile() { return ReadFile(DataFolder() / "data.sav"); }
    static bool SavedWhole() { return Json::Parse(Files::ReadText(DataFolder() / "data.sav")).isObject(); }

    // The errors of a second's play, in which nothing saves.
    int ErrorsWhileItPlaysOn() {
        const int before = Log::ErrorCount();
        game.StepSeconds(1);
        return Log::ErrorCount() - before;
    }

    SmallDisk disk{DataFolder(), DATA_DISK_KIBIBYTES};
    Driver game{{.scene = "scnSplash"}};
};

TEST_F(DataFolderTrouble, AFullDiskKeepsTheSavedProgressAndSavingResumesWithRoom) {
    SKIP_WITHOUT_MOUNTS(disk);
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    const std::string saved = SavedFile();
    ASSERT_TRUE(SavedWhole());

    disk.FillUp();
    ASSERT_NO_FATAL_FAILURE(ExpectEverySaveToFailAndKeep(saved, "No space left on device"));
    EXPECT_THAT(disk.Leftovers(), testing::IsEmpty());

    disk.MakeRoom();
    Persistence::Save();
    EXPECT_TRUE(SavedWhole());
    EXPECT_NE(SavedFile(), saved);
    EXPECT_EQ(Persistence::GetGlobalVolume(), 3);
}

TEST_F(DataFolderTrouble, AReadOnlyFolderKeepsTheSavedProgressAndSavingResumesWhenWritable) {
    SKIP_WITHOUT_MOUNTS(disk);
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    const std::string saved = SavedFile();

    disk.SetReadOnly(true);
    ASSERT_NO_FATAL_FAILURE(ExpectEverySaveToFailAndKeep(saved, "Read-only file system"));
    game.Quit();
    EXPECT_EQ(SavedFile(), saved);

    disk.SetReadOnly(false);
    Persistence::Save();
    EXPECT_NE(SavedFile(), saved);
    EXPECT_TRUE(SavedWhole());
}

// A damaged save that cannot be kept aside must not be written over, so every save fails, and the player hears why.
TEST_F(DataFolderTrouble, ADamagedSaveThatCannotBeKeptAsideStaysAndItsFailedSavesAreTold) {
    SKIP_WITHOUT_MOUNTS(disk);
    const std::string damaged = "not a save at all";
    WriteFile(DataFolder() / "data.sav", damaged);
    disk.SetReadOnly(true);
    ExpectLoggedError("PrefsJson: ");
    PrefsJson::dict = {};
    Persistence::Load();

    Persistence::SetGlobalVolume(3);
    Persistence::Save();
    const auto told = [&] {
        return std::ranges::any_of(game.Texts(), [](const VisibleText& seen) {
            return seen.text.find("Read-only file system") != std::string::npos;
        });
    };
    EXPECT_TRUE(game.StepUntil(told, 1));
    EXPECT_EQ(SavedFile(), damaged);
    EXPECT_EQ(ErrorsWhileItPlaysOn(), 0);
}

// The editor's levels and their backups, in a folder on a small disk.
class LevelFolderTrouble : public testing::Test {
protected:
    LevelFolderTrouble() {
        game.Step(5);
        game.ClickText("I agree");
        game.StepSeconds(0.6);
    }

    void Command(Key key, std::vector<fs::path> answer) {
        game.AnswerDialog(std::move(answer));
        game.Tap(Key::LeftCtrl, key);
        game.StepSeconds(0.6);
    }

    bool Sees(std::string_view text) {
        return game.StepUntil([&] { return game.FindText(text).has_value(); }, 1);
    }

    void AddAFloor() {
        game.Tap(Key::End);
        game.Tap(Key::W);
    }

    SmallDisk disk{Home() / "levels", DATA_DISK_KIBIBYTES};
    const fs::path level = disk.folder() / "main.korvan";
    const fs::path backup = disk.folder() / "backup.korvan";
    Driver game{{.scene = std::string(GCNS::sceneEditor)}};
};

TEST_F(LevelFolderTrouble, AFullDiskKeepsTheSavedLevelAndItsBackupAndSavingResumesWithRoom) {
    SKIP_WITHOUT_MOUNTS(disk);
    AddAFloor();
    Command(Key::S, {level});
    game.Tap(Key::P);
    game.Tap(Key::Escape);
    const std::string saved = ReadFile(level);
    const std::string backedUp = ReadFile(backup);
    ASSERT_THAT(saved, testing::HasSubstr("pathData"));
    ASSERT_FALSE(backedUp.empty());

    disk.FillUp();
    ExpectLoggedError("No space left on device");
    AddAFloor();
    Command(Key::S, {});
    EXPECT_TRUE(Sees("The level could not be saved!"));
    game.Tap(Key::P);
    EXPECT_TRUE(Sees("The backup could not be saved!"));
    game.Tap(Key::Escape);
    const int errors = Log::ErrorCount();
    game.StepSeconds(1);
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_EQ(ReadFile(level), saved);
    EXPECT_EQ(ReadFile(backup), backedUp);
    EXPECT_THAT(disk.Leftovers(), testing::IsEmpty());

    disk.MakeRoom();
    Command(Key::S, {});
    EXPECT_NE(ReadFile(level), saved);
    EXPECT_THAT(ReadFile(level), testing::HasSubstr(scnEditor::levelData().pathData));
}

}  // namespace
}  // namespace twofold::test
