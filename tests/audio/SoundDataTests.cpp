// Sounds that level data names, read, written and prepared in the editor.
#include <gtest/gtest.h>

#include "audio/SoundData.h"
#include "drive/Driver.h"
#include "editor/scnEditor.h"
#include "foundation/GCNS.h"
#include "levels/custom/CustomLevel.h"
#include "platform/system/Json.h"
#include "platform/system/Resources.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using JXLevelEditor::SoundData;

// Each test launches its own game in the editor scene, and the tests set the version and start
// tasks on that scene's editor.
class SoundDataTest : public ::testing::Test {
protected:
    // The last three strings are the JSON keys for the file name, the volume and the offset, in
    // that order.
    static SoundData Hitsound(bool itsASong = false) { return {itsASong, "", "hit", "hitVolume", "hitOffset"}; }
    // Adds the outer braces, so that test cases and encoded sounds can be bare lists of members.
    static JsonObject Members(const std::string& members) { return Json::Parse("{" + members + "}").AsObject(); }
    static scnEditor& editor() { return KRVBase::editor(); }

    // A hitsound that names a sound file in the level's folder.
    static SoundData SoundOfTheLevel() {
        // A real song is copied, since the sound must decode when it is prepared. The level file
        // main.korvan is not written here; its path just tells where the level's folder is.
        const std::filesystem::path file =
            test::WriteFile("level/tune.ogg", test::ReadFile(Resources::RenderedPath("Music/calibration.ogg")));
        KRVBase::customLevel().levelPath = file.parent_path() / "main.korvan";
        SoundData sound = Hitsound();
        sound.filename = file.filename().string();
        return sound;
    }

    Driver game{{.scene = std::string(GCNS::sceneEditor)}};
};

TEST_F(SoundDataTest, OldVolumesOfSoundFilesAreScaledUpAsTheyAreRead) {
    struct Case {
        int version;
        bool song;
        std::string stored;
        std::string filename;
        int volume;
        int offset;
    };
    // Up to version 9 a hitsound's stored volume is multiplied by 2.5 if its name ends in a sound
    // file's extension, in either case: 40 becomes 100, and 41 becomes 102.5, cut to 102. Songs,
    // built-in names such as sndKick and names that merely contain .wav keep their number.
    const Case cases[] = {
        {0, false, R"("hit": "clap.wav", "hitVolume": 40, "hitOffset": -12)", "clap.wav", 100, -12},
        {9, false, R"("hit": "Clap.WAV", "hitVolume": 41, "hitOffset": 0)", "Clap.WAV", 102, 0},
        {10, false, R"("hit": "clap.wav", "hitVolume": 40, "hitOffset": 0)", "clap.wav", 40, 0},
        {0, true, R"("hit": "song.ogg", "hitVolume": 40, "hitOffset": 5)", "song.ogg", 40, 5},
        {0, false, R"("hit": "sndKick", "hitVolume": 40, "hitOffset": 0)", "sndKick", 40, 0},
        {0, false, R"("hit": "clap.wav.txt", "hitVolume": 40, "hitOffset": 0)", "clap.wav.txt", 40, 0},
        // Without an offset neither number is read.
        {0, false, R"("hit": "clap.wav", "hitVolume": 40)", "clap.wav", 100, 0},
        {0, false, R"("hit": 7, "hitVolume": 40, "hitOffset": 0)", "", 40, 0},
    };
    for (const Case& c : cases) {
        editor().version = c.version;
        SoundData sound = Hitsound(c.song);
        sound.Decode(Members(c.stored));
        EXPECT_EQ(std::tuple(sound.filename, sound.volume, sound.offset), std::tuple(c.filename, c.volume, c.offset))
            << c.stored;
    }
    // A file name of the wrong type is read as empty, as in the last case above, but a volume of
    // the wrong type throws.
    EXPECT_THROW(Hitsound().Decode(Members(R"("hit": "a.wav", "hitVolume": "loud", "hitOffset": 0)")), JsonError);
}

TEST_F(SoundDataTest, WhatIsWrittenReadsBackTheSame) {
    // The name below ends in .wav, so under an older version the 75 would be scaled up on reading
    // and the round trip would not match.
    editor().version = SoundData::LAST_VERSION_OF_SCALED_VOLUMES + 1;
    SoundData written = Hitsound();
    written.filename = R"(the "big" one.wav)";
    written.volume = 75;
    written.offset = -250;
    // Either form of the encoded text must parse between the braces that Members adds.
    for (const bool last : {false, true}) {
        SoundData read = Hitsound();
        read.Decode(Members(written.Encode(last)));
        EXPECT_EQ(std::tuple(read.filename, read.volume, read.offset), std::tuple(written.filename, 75, -250));
    }
    // CopyFrom takes over the values but not the keys, so filenameKey stays "song". The copy also
    // shows the units: 75 percent reads as 0.75, and -250 ms as -0.25 s.
    SoundData copy{true, "", "song", "volume", "offset"};
    copy.CopyFrom(written);
    EXPECT_EQ(std::tuple(copy.filename, copy.volumePercentage(), copy.offsetInSeconds(), copy.filenameKey),
              std::tuple(written.filename, 0.75f, -0.25f, std::string("song")));
}

TEST_F(SoundDataTest, PreparingLoadsFilesOfTheLevelAndBuiltInSoundsOnce) {
    SoundData file = SoundOfTheLevel();
    SoundData kick = Hitsound();
    kick.filename = "sndKick";
    SoundData kickAgain = kick;
    SoundData missing = Hitsound();
    missing.filename = "gone.wav";
    // All four tasks are started before the wait, so the second sndKick comes upon the first one's
    // entry in the editor's list.
    for (SoundData* sound : {&file, &kick, &kickAgain, &missing}) editor().StartTask(sound->Prepare());

    ASSERT_TRUE(game.StepUntil([&] { return file.loadSuccessful; }));
    EXPECT_EQ(file.conductorFilename(), "tune.ogg*external");
    EXPECT_TRUE(KRVBase::audioManager().FindOrLoadAudioClip(file.conductorFilename()));
    EXPECT_EQ(std::tuple(kick.loadSuccessful, kick.externalClip), std::tuple(true, false));
    EXPECT_EQ(std::tuple(kickAgain.loadSuccessful, kickAgain.externalClip), std::tuple(true, false));
    EXPECT_FALSE(missing.loadSuccessful);
    // The entries are the level's file and sndKick: the repeated sound adds none, and neither does
    // the missing file.
    EXPECT_EQ(editor().preparedAudioClips->size(), 2);
    EXPECT_EQ(test::TimesLogged("sound was already on preparedAudioClips"), 1);
}

// The editor's list of what it prepared outlives the sound player's cache, which drops a level's clips.
TEST_F(SoundDataTest, ASoundPreparedBeforeSucceedsOnlyWhileTheSoundPlayerHasIt) {
    SoundData first = SoundOfTheLevel();
    editor().StartTask(first.Prepare());
    ASSERT_TRUE(game.StepUntil([&] { return first.loadSuccessful; }));

    SoundData again = first;
    editor().StartTask(again.Prepare());
    game.Step();
    EXPECT_TRUE(again.loadSuccessful);

    // The clip is removed under the name the conductor uses, with the "*external" ending. The
    // editor's list keeps its entry, so the next Prepare finds the sound listed but has no clip
    // behind it, and must report failure.
    KRVBase::audioManager().RemoveClip(first.conductorFilename());
    SoundData afterTheDrop = first;
    editor().StartTask(afterTheDrop.Prepare());
    game.Step();
    EXPECT_FALSE(afterTheDrop.loadSuccessful);
    EXPECT_TRUE(afterTheDrop.externalClip);
    // Both later sounds found the entry, the one that succeeded and the one that failed; the first
    // sound had put it there.
    EXPECT_EQ(test::TimesLogged("sound was already on preparedAudioClips"), 2);
}

}  // namespace
}  // namespace twofold
