// Saving a level and its backup: through links, and what the author is told when a save fails and then succeeds.
#include "journeys/editor/Authoring.h"
#include "platform/system/Files.h"
#include "platform/system/FolderContents.h"

namespace twofold::test {
namespace {

using testing::ElementsAre;

class Saving : public Authoring {
protected:
    bool Shows(std::string_view text) const { return game.FindText(text).has_value(); }
    static bool HoldsTheLevel(const fs::path& file) {
        return Files::IsFile(file) && Files::ReadText(file) == level().Encode();
    }

    void AddAFloor() {
        game.Tap(Key::End);
        game.Tap(Key::W);
    }
};

// A level kept in one folder and opened through a link from another: the link and the files beside it stay.
TEST_F(Saving, ALevelOpenedThroughALinkIsSavedIntoTheFileThatItNames) {
    const std::string other = R"({"pathData": "RR", "settings": {"version": 2}, "actions": []})";
    WriteFile("real/other.korvan", other);
    const fs::path real =
        WriteFile("real/level.korvan", R"({"pathData": "RRRR", "settings": {"version": 2}, "actions": []})");
    const fs::path link = Home() / "tour/linked.korvan";
    const fs::path backupLink = Home() / "tour/backup.korvan";
    fs::create_directories(link.parent_path());
    fs::create_symlink("../real/level.korvan", link);
    // The backup's file does not exist yet.
    fs::create_symlink("../real/backup.korvan", backupLink);

    Command(Key::O, {link});
    ASSERT_EQ(level().pathData, "RRRR");
    AddAFloor();
    game.Tap(Key::LeftCtrl, Key::S);
    game.Tap(Key::P);
    game.Tap(Key::Escape);

    std::error_code notALink;
    EXPECT_EQ(fs::read_symlink(link, notALink), "../real/level.korvan");
    EXPECT_EQ(fs::read_symlink(backupLink, notALink), "../real/backup.korvan");
    EXPECT_EQ(level().pathData, "RRRRU");
    EXPECT_TRUE(HoldsTheLevel(real));
    EXPECT_TRUE(HoldsTheLevel(Home() / "real/backup.korvan"));
    EXPECT_EQ(ReadFile(Home() / "real/other.korvan"), other);
    EXPECT_THAT(FolderContents(Home() / "real"), ElementsAre("backup.korvan", "level.korvan", "other.korvan"));
    EXPECT_THAT(FolderContents(Home() / "tour"), ElementsAre("backup.korvan", "linked.korvan"));
}

// News of a success takes the place of the failure that it mends, and of nothing else.
TEST_F(Saving, ASaveOrBackupThatSucceedsAfterAFailureSaysSo) {
    Command(Key::S, {file});
    const fs::path folder = file.parent_path();
    ExpectLoggedError("main.korvan");
    ExpectLoggedError("backup.korvan");

    fs::remove_all(folder);
    AddAFloor();
    game.Tap(Key::LeftCtrl, Key::S);
    ASSERT_TRUE(Sees("The level could not be saved!"));
    fs::create_directory(folder);
    game.Tap(Key::LeftCtrl, Key::S);
    EXPECT_TRUE(Sees("Level saved"));
    EXPECT_FALSE(Shows("The level could not be saved!"));
    EXPECT_TRUE(HoldsTheLevel(file));

    fs::remove_all(folder);
    game.Tap(Key::P);
    ASSERT_TRUE(Sees("The backup could not be saved!"));
    game.Tap(Key::Escape);
    fs::create_directory(folder);
    game.Tap(Key::P);
    EXPECT_TRUE(Sees("Backup saved"));
    EXPECT_FALSE(Shows("The backup could not be saved!"));
    game.Tap(Key::Escape);
    game.StepSeconds(3);

    // The level is still not saved, whatever the backup did.
    fs::remove_all(folder);
    AddAFloor();
    game.Tap(Key::LeftCtrl, Key::S);
    ASSERT_TRUE(Sees("The level could not be saved!"));
    fs::create_directory(folder);
    game.Tap(Key::P);
    game.Step();
    EXPECT_TRUE(fs::exists(folder / "backup.korvan"));
    EXPECT_TRUE(Shows("The level could not be saved!"));
    EXPECT_FALSE(Shows("Backup saved"));
}

}  // namespace
}  // namespace twofold::test
