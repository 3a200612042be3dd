/*
 * Checks the level model in memory: how copies share their events, how ids follow events, how
 * properties guard their kinds, and how stored settings become the values used in play. The last
 * test covers the hash, which belongs to the text that was loaded and not to later edits.
 */
#include "levels/model/LevelModelTest.h"
#include "platform/system/Md5.h"

namespace twofold::KORVAN {
namespace {

TEST_F(LevelModelTest, CopiesShareAnEventUntilOneChangesIt) {
    Add(1, LevelEventType::Flash).Set("note", "mine");
    LevelData copy = level.Copy();
    const LevelEvent& original = level.levelEvents[0];
    LevelEvent& copied = copy.levelEvents[0];

    // Setting a value equal to the present one must not split the shared data, which comparing the
    // addresses shows. The different value set further down does split it, and the order of the
    // keys stays.
    copied.Set("duration", original["duration"]);
    EXPECT_EQ(copied.data().data(), original.data().data());

    copied.Set("duration", 4);
    copy.setSongFilename("song.ogg");
    EXPECT_EQ(copied.GetFloat("duration"), 4);
    EXPECT_EQ(copied.data().back().key, "note");
    EXPECT_EQ(original.GetFloat("duration"), 1);
    EXPECT_EQ(level.songFilename(), "");
}

TEST_F(LevelModelTest, AnIdFindsItsEventWhereverItMoves) {
    const LevelEvent::Id first = Add(1, LevelEventType::Twirl).id();
    // Copying a single event gives it a new id, while copying the whole level keeps the ids. So
    // the snapshot finds the pasted event, now at index 0, but not the erased one.
    level.levelEvents.push_back(level.levelEvents[0].Copy());
    const LevelEvent::Id pasted = level.levelEvents[1].id();
    level.levelEvents.erase(level.levelEvents.begin());

    LevelData snapshot = level.Copy();
    EXPECT_EQ(snapshot.FindEvent(first), nullptr);
    EXPECT_EQ(snapshot.FindEvent(pasted), &snapshot.levelEvents[0]);
    EXPECT_EQ(snapshot.FindEvent(level.trackSettings.id()), &snapshot.trackSettings);
}

TEST_F(LevelModelTest, APropertyKeepsItsKind) {
    LevelEvent& event = Add(1, LevelEventType::MoveCamera);
    EXPECT_THROW(event.Set("zoom", "far"), std::invalid_argument);
    EXPECT_THROW(event.Set("relativeTo", DecPlacementType::Tile), std::invalid_argument);
    EXPECT_THROW(event.GetEnum<DecPlacementType>("relativeTo"), std::invalid_argument);
    EXPECT_THROW(event.GetInt("absent"), std::out_of_range);
}

TEST_F(LevelModelTest, SettingsAreConvertedForPlay) {
    level.cameraSettings.Set("position", Vec2(0.26f, -0.35f));
    level.backgroundSettings.Set("parallax", Vec2(55.57f, 0));
    level.backgroundSettings.Set("unscaledSize", 150);
    // The position is rounded to one decimal. Parallax goes from percent to a fraction with three
    // decimals, 55.57 becoming 0.556, and the size of 150 becomes 1.5.
    EXPECT_EQ(level.camPosition(), Vec2(0.3f, -0.4f));
    EXPECT_FLOAT_EQ(level.bgParallax().x, 0.556f);
    EXPECT_EQ(level.unscaledSize(), 1.5f);

    for (const auto& [mode, fits, tiles] : {std::tuple(BgDisplayMode::FitToScreen, true, false),
                                            {BgDisplayMode::Unscaled, false, false},
                                            {BgDisplayMode::Tiled, true, true}}) {
        level.backgroundSettings.Set("bgDisplayMode", mode);
        EXPECT_EQ(level.bgFitScreen(), fits);
        EXPECT_EQ(level.bgTiling(), tiles);
    }
}

TEST_F(LevelModelTest, TheHashOutlastsEditsButNotAnotherFile) {
    EXPECT_EQ(level.Hash(), Md5Hex(""));
    level.levelSettings.Set("artist", "Band");
    EXPECT_EQ(level.fullCaptionTagged(), "");
    EXPECT_EQ(level.Hash(), Md5Hex(""));
    // The copy works out its caption and hash afresh, so the edit shows there first.
    EXPECT_EQ(level.Copy().Hash(), Md5Hex("Band"));

    ASSERT_TRUE(Load(FileText(R"("song": "c", "artist": "b", "author": "a")", "")));
    // The hash runs over author, artist and song in that order, whatever their order in the file.
    EXPECT_EQ(level.Hash(), Md5Hex("abc"));
}

}  // namespace
}  // namespace twofold::KORVAN
