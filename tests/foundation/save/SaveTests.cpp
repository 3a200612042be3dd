/*
 * Checks how progress and settings travel between the dictionary in memory, the save on disk and
 * the older Preferences store. Most tests set values or write a save by hand, launch again, and
 * read back through the Persistence getters. The rest look at the raw bytes, the log or the
 * failure that PrefsJson hands out. Dictionary, build switches and background writing are shared
 * by the whole process, so a test that changes a mode has to put it back.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/BuildSwitches.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/PlanetLooks.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using namespace Persistence;

std::string SaveFile() {
    return test::ReadFile(PrefsJson::GetSavefilePath());
}

// Emptying the dictionary first means that a value found afterwards came from storage and wasn't
// just left in memory.
void Relaunch() {
    PrefsJson::dict = {};
    Load();
}

void LaunchWith(std::string_view save) {
    Files::Write(PrefsJson::GetSavefilePath(), save);
    Relaunch();
}

TEST(SaveFile, AFirstStartWritesOnlyThePresetsAndTheRelease) {
    BuildSwitches::Select(Build::Phone, true);
    Load();
    // Load writes this by itself, with no Save call: a UTF-8 byte order mark, then one member to a
    // line.
    EXPECT_EQ(SaveFile(), "\xEF\xBB\xBF{\n\"calibrationPresets\":[],\n\"version\":64\n}");
    EXPECT_EQ(test::TimesLogged("doesn't exist."), 79);
    EXPECT_EQ(GetOverallProgressStage(), -1);
    EXPECT_EQ(GetGlobalVolume(), 10);
    // -1 stands for no record, which keeps it apart from a run with 0 deaths.
    EXPECT_EQ(GetCustomWorldMinDeaths("ab"), -1);
    EXPECT_EQ(GetCustomWorldSpeedTrial("ab"), 1);
}

TEST(SaveFile, ValuesSurviveARelaunch) {
    Load();
    // No Save follows these setters, yet the file holds their values when it is read below. The
    // flag of the colour and samurai setters picks red for true and blue for false.
    SetPercentCompletion(7, 1);
    SetCustomWorldAccuracy("ab", 0.00001f);
    SetPlayerColor(PlanetLooks::goldColor, true);
    SetPlayerColor({0.5f, 0, 1, 1}, false);
    SetSamuraiMode(true, false);
    SetVibration(true);
    IncrementWorldAttempts(54);

    // World numbers are padded to two digits. A half channel is rounded up, 127.5 to 80 in hex,
    // while gold goes in by name. For the accuracy only the key is compared, since the spelling of
    // so small a number isn't fixed here; its value is checked after the relaunch.
    for (const char* member :
         {R"("percentCompletion07":1,)", R"("CustomWorld_ab_Accuracy":)", R"("colorRed":"gold")",
          R"("colorBlue":"8000FF")", R"("samuraiBlue":"True")", R"("vibrate":true)", R"("worldAttempts54":1)"}) {
        EXPECT_THAT(SaveFile(), testing::HasSubstr(member));
    }
    EXPECT_EQ(Preferences::GetInt("vibrate"), 1);
    Relaunch();
    EXPECT_TRUE(IsWorldComplete(7));
    EXPECT_FLOAT_EQ(GetCustomWorldAccuracy("ab"), 0.00001f);
    EXPECT_EQ(GetPlayerColor(true), PlanetLooks::goldColor);
    EXPECT_TRUE(GetSamuraiMode(false));
}

TEST(SaveFile, KeysThatDifferOnlyInMalformedBytesReadBackAsWritten) {
    // The writer gave both the same name, so the save read back with one value fewer than it was written with.
    LaunchWith("{\"a\xff\": 1, \"a\xfe\": 2}");
    Save();
    const std::string written = Json(PrefsJson::dict).ToText();
    Relaunch();
    EXPECT_EQ(Json(PrefsJson::dict).ToText(), written);
    EXPECT_EQ(PrefsJson::GetInt("a\uFFFD"), 2);
}

TEST(SaveFile, ASaveKilledAtAnyMomentLeavesAWholeFile) {
    // The same number goes in before and after 200,000 bytes of filler, so a file mixed from two
    // saves would show two different numbers.
    const auto save = [](int generation) {
        PrefsJson::SetInt("first", generation);
        PrefsJson::SetString("bulk", std::string(200'000, 'x'));
        PrefsJson::SetInt("last", generation);
        Save();
    };
    // A whole file has to exist before the first round, which may kill the child before it has
    // saved anything.
    save(0);

    int newest = 0;
    // Runs 40 rounds, and up to 400 while no save of a child has landed. The wait grows by 700
    // microseconds a round, from 0 to 27.3 ms in round 39, so that the kill falls at different
    // points of a save.
    for (int round = 0; round < 40 || (newest == 0 && round < 400); ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child never leaves this loop. Its dictionary is a copy made by fork, so the
            // parent learns of its saves only through the file.
            for (int generation = newest + 1;; ++generation) save(generation);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        // SIGKILL can't be caught, so the child gets no chance to tidy up; waitpid makes sure that
        // it is gone before the file is read.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_TRUE(PrefsJson::Load());
        // A finished save may not be lost again, so the number can stay or rise but not fall.
        ASSERT_GE(PrefsJson::GetInt("first"), newest);
        newest = PrefsJson::GetInt("first");
        // The default of -1 matches no generation, so a missing "last" fails too.
        ASSERT_EQ(PrefsJson::GetInt("last", -1), newest);
    }
    EXPECT_GT(newest, 0) << "no save ever got through, so none was interrupted";
}

TEST(SaveFile, EveryDamagedFileIsKeptAside) {
    test::ExpectLoggedError("PrefsJson: ");
    // The second member is the ending of the copy's name: the first copy is plain ".damaged",
    // later ones count from 0. The last content is valid JSON, but an array can't serve as a save.
    const std::pair<std::string, const char*> damaged[] = {{"{}", ""},
                                                           {"not a save at all", "0"},
                                                           {R"({"version":64,"currentLevel":"5-)", "1"},
                                                           {R"([{"version":64}])", "2"}};
    for (const auto& [content, number] : damaged) {
        LaunchWith(content);
        EXPECT_EQ(GetSavedCurrentLevel(), "1-1");
        Save();
    }
    // Read only after all four rounds, which shows that later copies didn't replace earlier ones.
    for (const auto& [content, number] : damaged) {
        EXPECT_EQ(test::ReadFile(PrefsJson::GetSavefilePath().string() + ".damaged" + number), content);
    }
    EXPECT_EQ(test::TimesLogged("way too short, seems corrupted: {}"), 1);
    EXPECT_TRUE(PrefsJson::Load());
}

TEST(SaveFile, AFailedSaveIsLoggedAndTheGameGoesOn) {
    // A folder in the place of the save makes writing fail, while the new value still counts in
    // memory.
    Files::CreateFolder(PrefsJson::GetSavefilePath());
    test::ExpectLoggedError("Cannot write");
    SetSavedCurrentLevel("2-1");
    EXPECT_EQ(GetSavedCurrentLevel(), "2-1");
}

// The player hears of the first failure of a run, and of none that a save which worked has made old news.
TEST(SaveFile, AFailingSaveIsToldOnceUntilASaveWorks) {
    namespace fs = std::filesystem;
    test::ExpectLoggedError("Cannot write");
    Load();
    const fs::path save = PrefsJson::GetSavefilePath();
    const fs::path folder = save.parent_path() / "synced";
    // Load has just written a save, and a link can't be created where a file already stands.
    fs::remove(save);
    // The target is relative to the folder of the link. While "synced" is missing, a write through
    // the link fails.
    fs::create_symlink("synced/data.sav", save);
    const auto failingSaves = [&](int saves) {
        for (int made = 0; made < saves; ++made) Save();
        return PrefsJson::TakeNewFailure();
    };
    const std::optional<std::string> missingFolder = "No such file or directory";

    EXPECT_EQ(failingSaves(2), missingFolder);
    EXPECT_EQ(failingSaves(1), std::nullopt) << "told again while saves go on failing";
    fs::create_directory(folder);
    Save();
    EXPECT_EQ(PrefsJson::TakeNewFailure(), std::nullopt);
    EXPECT_THAT(SaveFile(), testing::HasSubstr("\"version\":64"));

    // Removing the folder breaks saving again only because the save that worked went through the
    // link and left it in place.
    fs::remove_all(folder);
    EXPECT_EQ(failingSaves(1), missingFolder) << "not told once saving failed again after it had worked";
    Save();
    fs::create_directory(folder);
    Save();
    EXPECT_EQ(PrefsJson::TakeNewFailure(), std::nullopt) << "told of a failure that a later save has mended";
    // 2 + 1 failures before the folder was made and 1 + 1 after it was removed: each is logged,
    // even where TakeNewFailure stays silent.
    EXPECT_EQ(test::TimesLogged("Cannot write"), 5);
}

TEST(SaveFile, SavesWrittenInTheBackgroundLandInOrderAndReportTheirFailures) {
    PrefsJson::WriteInBackground(true);
    for (int generation = 1; generation <= 20; ++generation) {
        PrefsJson::SetInt("generation", generation);
        Save();
    }
    // Reading back 20 needs the queued writes to have landed, with the newest last.
    Relaunch();
    EXPECT_EQ(PrefsJson::GetInt("generation"), 20);

    std::filesystem::remove(PrefsJson::GetSavefilePath());
    Files::CreateFolder(PrefsJson::GetSavefilePath());
    test::ExpectLoggedError("Cannot write");
    Save();
    // The write fails in the background, so log and failure can be looked at only once it is
    // through.
    PrefsJson::FinishWriting();
    EXPECT_EQ(test::TimesLogged("Cannot write"), 1);
    EXPECT_EQ(PrefsJson::TakeNewFailure(), "Is a directory");
    PrefsJson::WriteInBackground(false);
}

TEST(SaveFile, WrongValuesGiveTheirDefaultsAndOneWarningEach) {
    LaunchWith(R"(  {"version":"new","percentCompletion50":1,"globalVolume":900,"vibrate":1,"visualQuality":7,
        "colorRed":"GGGGGG","samuraiRed":"maybe","currentLevel":null,"worldAttempts00":"many","bestPercentAccuracy00":[]})");
    // The second pass gets the same defaults but adds no warnings: nine unusable members, the
    // version among them, make nine lines in all.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(GetGlobalVolume(), 10);
        EXPECT_FALSE(GetVibration());
        EXPECT_EQ(GetVisualQuality(), VisualQuality::High);
        EXPECT_EQ(GetPlayerColor(true), Colors::Red);
        EXPECT_FALSE(GetSamuraiMode(true));
        EXPECT_EQ(GetSavedCurrentLevel(), "1-1");
        EXPECT_EQ(GetWorldAttempts(0), 0);
        EXPECT_EQ(GetBestPercentAccuracy(0), 0);
    }
    EXPECT_EQ(test::TimesLogged("is unusable"), 9);
    EXPECT_TRUE(IsWorldComplete(50)) << "a damaged release number passed for an old one";
}

TEST(OldSaves, PreferencesAreMigrated) {
    Preferences::SetFloat("percentCompletion09", 1);
    Preferences::SetFloat("percentCompletion10", 1);
    Preferences::SetInt("isHighestPossibleAcc00", 1);
    // A number where a level name belongs isn't carried over; the default "1-1" takes its place.
    Preferences::SetInt("currentLevel", 5);
    Preferences::SetString("language", "Polish");
    Load();
    Relaunch();
    EXPECT_TRUE(IsWorldComplete(9));
    // World 9 is taken over from Preferences and world 10 isn't, though both were stored alike.
    EXPECT_FALSE(IsWorldComplete(10));
    EXPECT_TRUE(GetIsHighestPossibleAcc(0));
    EXPECT_EQ(PrefsJson::dict["currentLevel"], Json("1-1"));
    EXPECT_EQ(PrefsJson::GetString("language"), "Polish");
}

TEST(OldSaves, EachFixStopsAtItsRelease) {
    // Two pairs, each astride a border: below 35 the current level is reset, below 48 the extra
    // unlock and world S are.
    for (const int release : {34, 35, 47, 48}) {
        LaunchWith(fmt::format(
            R"({{"version":{},"currentLevel":"3-2","unlockedXtra":true,"percentCompletion08":1,"percentCompletion54":1}})",
            release));
        // A second launch shows that the corrected save holds and isn't corrected further.
        Relaunch();
        EXPECT_EQ(GetSavedCurrentLevel(), release < 35 ? "1-1" : "3-2") << release;
        EXPECT_EQ(GetUnlockedXtra(), release >= 48) << release;
        EXPECT_EQ(IsWorldComplete(GCNS::worldIndex("S")), release >= 48) << release;
        EXPECT_TRUE(IsWorldComplete(GCNS::worldIndex("8"))) << release;
    }
}

TEST(Progress, ClimbsThroughItsStages) {
    // Sets one value for a range of worlds, both ends included. Earlier calls stay in force, so
    // the stages build on one another.
    const auto stageAfter = [](auto set, auto value, int firstWorld, int lastWorld) {
        for (int world = firstWorld; world <= lastWorld; ++world) set(world, value);
        return GetOverallProgressStage();
    };
    SetSavedCurrentLevel("1-2");
    EXPECT_EQ(GetOverallProgressStage(), 0);
    EXPECT_EQ(stageAfter(SetPercentCompletion, 1, 0, 3), 1);
    EXPECT_EQ(stageAfter(SetPercentCompletion, 1, 4, 4), 3);
    EXPECT_EQ(stageAfter(SetPercentCompletion, 1, 5, 5), 5);
    // 1.48 isn't enough and 1.495 is, so the bar for speed lies between them.
    EXPECT_EQ(stageAfter(SetBestSpeedMultiplier, 1.48f, 0, 5), 5);
    EXPECT_EQ(stageAfter(SetBestSpeedMultiplier, 1.495f, 0, 5), 7);
    EXPECT_EQ(stageAfter(SetPercentCompletion, 1, 6, 6), 8);
    EXPECT_EQ(stageAfter(SetBestPercentAccuracy, 1, 0, 5), 9);
    // Worlds 0 to 5 alone don't lift the stage; world 6 has to join them.
    EXPECT_EQ(stageAfter(SetIsHighestPossibleAcc, true, 0, 5), 9);
    EXPECT_EQ(stageAfter(SetIsHighestPossibleAcc, true, 6, 6), 10);
}

TEST(Progress, ClearingKeepsSettingsAndCustomRecords) {
    Complete100();
    Relaunch();
    EXPECT_TRUE(GetUnlockedXtra());
    EXPECT_EQ(GetLevelTutorialProgress(54), 99);
    // The switch hides the unlock without erasing it, and being global it is set back at once.
    GCS::d_booth = true;
    EXPECT_FALSE(GetUnlockedXtra());
    GCS::d_booth = false;

    SetGlobalVolume(4);
    SetCustomWorldAttempts("ab", 3);
    SetPlayerColor(Colors::Green, true);
    ClearData();
    Relaunch();
    EXPECT_EQ(GetOverallProgressStage(), -1);
    EXPECT_FALSE(GetUnlockedXtra());
    EXPECT_EQ(GetLevelTutorialProgress(54), 0);
    // The player's colour goes with the progress, unlike the volume and the custom world's
    // attempts.
    EXPECT_EQ(GetPlayerColor(true), Colors::Red);
    EXPECT_EQ(GetGlobalVolume(), 4);
    EXPECT_EQ(GetCustomWorldAttempts("ab"), 3);
}

TEST(Progress, ClearingAFreshStoreWritesItsKeysInTheirOrder) {
    // Nothing is loaded first, so the order comes from ClearData alone: general keys, then five
    // for each world, with the presets and the version at the end.
    ClearData();
    EXPECT_THAT(SaveFile(), testing::StartsWith("\xEF\xBB\xBF{\n\"maxlevel\":0,\n\"currentLevel\":\"1-1\",\n"
                                                "\"passedTutorial\":false,\n\"unlockedXtra\":false,\n"
                                                "\"unlockedXC\":false,\n\"unlockedXH\":false,\n"
                                                "\"acceptedAgreement\":false,\n\"percentCompletion00\":0,\n"
                                                "\"bestSpeedMultiplier00\":0,\n\"bestPercentAccuracy00\":0,\n"
                                                "\"isHighestPossibleAcc00\":false,\n\"worldAttempts00\":0,\n"));
    EXPECT_THAT(SaveFile(), testing::EndsWith("\"tutorialProgress54\":0,\n\"calibrationPresets\":[],\n"
                                              "\"version\":64\n}"));
    EXPECT_EQ(Preferences::GetString("currentLevel"), "1-1");
}

}  // namespace
}  // namespace twofold
