// An author's evening, by real input: files, popups and both inspectors.
#include "editor/EditorNotification.h"
#include "journeys/editor/Authoring.h"
#include "platform/ui/graphics/Image.h"

namespace twofold::test {
namespace {

// One evening in a single run: each block builds on the level, files and selection that the one
// before it left, so a step can't be moved or dropped without changing what the later checks see.
TEST_F(Authoring, ALevelIsMadeTestedSavedAndReopened) {
    Command(Key::N, {file});
    game.Tap(Key::LeftCtrl, Key::S);
    ASSERT_EQ(levelPath(), file);

    // The answer is queued before the click, because the click is what opens the dialog and takes
    // it. The song starts out in another folder, so the checks below show that it is copied beside
    // the level and stored by its bare file name.
    game.AnswerDialog({WriteFile("music/tune.ogg", ReadFile(Resources::RenderedPath("Music/calibration.ogg")))});
    Click(Part(settings(), "songFilename/Control"));
    EXPECT_EQ(level().songFilename(), "tune.ogg");
    EXPECT_TRUE(fs::exists(file.parent_path() / "tune.ogg"));
    // The clip isn't expected in the frame of the click, so frames are run until the conductor has
    // it.
    ASSERT_TRUE(game.StepUntil([] { return KRVBase::conductor().song->clip() != nullptr; }));
    Enter(Part(settings(), "bpm/Control"), "120");
    Click(Tab(settings(), Type::LevelSettings));
    // The quotes check that text which needs escaping in the saved file comes through whole, since
    // the level is encoded, saved and read back further down.
    Enter(Part(settings(), "song/Control"), "Sad \"dew\"");
    Click(Part(settings(), "difficulty/Control/Row/Star7"));
    EXPECT_EQ(level().song(), "Sad \"dew\"");
    EXPECT_EQ(level().difficulty(), 7);

    game.Tap(Key::End);
    for (const Key key : {Key::W, Key::D, Key::S, Key::D}) game.Tap(key);
    ASSERT_EQ(level().pathData, "RRRRRRRRRRURDR");
    // The path is ten R and the four typed characters, which makes floors 0 to 14 with the last
    // one selected. Seven steps to the left select floor 7, where the events below are added and
    // to which the play-test must return.
    for (int step = 0; step < 7; ++step) game.Tap(Key::Left);

    Add(Type::MoveTrack);
    Enter(Part(inspector(), "startTile/Control/InputField"), "-2");
    game.ClickText("Last");
    // Tab ends the first field and moves on to the second, so the next text is typed without a
    // click and becomes the y of the pair.
    Enter(Part(inspector(), "positionOffset/Control/Row/InputField"), "0.25", Key::Tab);
    game.Type("-1.5");
    game.Step();
    game.Tap(Key::Return);
    // 400 lies beyond the field's range and is stored as its upper limit, 180, as checked below.
    Enter(Part(inspector(), "angleOffset/Control"), "400");
    EXPECT_EQ(shown().GetTile("startTile").offset, -2);
    EXPECT_EQ(shown().GetTile("endTile").relativeTo, TileRelativeTo::End);
    EXPECT_EQ(std::get<Vec2>(shown()["positionOffset"]), Vec2(0.25f, -1.5f));
    EXPECT_EQ(shown().GetFloat("angleOffset"), 180);

    Add(Type::CustomBackground);
    WritePicture("art/sky.png", {8, 8}, Colors::White);
    // The picture comes from a subfolder, but the event must hold only "sky.png".
    game.AnswerDialog({Home() / "art/sky.png"});
    Click(Part(inspector(), "bgImage/Control"));
    Click(Part(inspector(), "bgDisplayMode/Control"));
    game.ClickText("Tiled");
    Click(Part(inspector(), "lockRot/Control/Row/Button"));
    // Taken just before the last edit, so that undoing that one edit can be compared with the
    // whole encoded level.
    const std::string beforeColor = level().Encode();
    Enter(Part(inspector(), "color/Control/Row/InputField"), "204060");
    EXPECT_EQ(shown().GetString("bgImage"), "sky.png");
    EXPECT_EQ(shown().GetEnum<BgDisplayMode>("bgDisplayMode"), BgDisplayMode::Tiled);
    EXPECT_TRUE(shown().GetBool("lockRot"));
    EXPECT_EQ(shown().GetString("color"), "204060");
    const std::string finished = level().Encode();

    // The play-test starts near the selected floor, not at the beginning: by the time the player
    // has control, the current floor is at least 6.
    game.Tap(Key::P);
    ASSERT_TRUE(game.StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::PlayerControl); }));
    EXPECT_GE(KRVBase::controller().currentSeqID, 6);
    EXPECT_TRUE(TestPlayer(game).PlayTo(10));
    game.Tap(Key::Escape);
    Settle();
    // Playing on to floor 10 must not move the editor's selection away from floor 7.
    EXPECT_EQ(editor().selection.single(), 7);

    // Past the test's two changes of selection.
    for (int step = 0; step < 3; ++step) game.Tap(Key::LeftCtrl, Key::Z);
    EXPECT_EQ(level().Encode(), beforeColor);
    EXPECT_EQ(inspector().selectedEventType, Type::CustomBackground);
    // As many redos as there were undos bring back the two selections and the colour, so both the
    // level and the selected floor match again.
    for (int step = 0; step < 3; ++step) game.Tap(Key::LeftCtrl, Key::Y);
    EXPECT_EQ(level().Encode(), finished);
    EXPECT_EQ(editor().selection.single(), 7);
    game.Tap(Key::LeftCtrl, Key::S);

    // The name is given without an extension, and the level's path must gain ".korvan".
    Command(Key::N, {Home() / "other"});
    EXPECT_EQ(levelPath(), Home() / "other.korvan");
    EXPECT_TRUE(level().levelEvents.empty());
    Command(Key::O, {file});
    // The whole encoded text is compared, so reopening has to bring back every event and setting
    // exactly as they were saved.
    EXPECT_EQ(level().Encode(), finished);
    EXPECT_TRUE(Sees("tune.ogg"));
}

// Each command here fails or is cancelled while a saved level is open. The checks at the end cover
// all of them at once: path, last opened level, the level in memory and the file on disk.
TEST_F(Authoring, FileCommandsThatFailOrAreCancelledChangeNothing) {
    game.Tap(Key::End);
    game.Tap(Key::W);
    Command(Key::S, {file});
    const std::string saved = ReadFile(file);

    // An empty answer stands for a cancelled dialog.
    Command(Key::N, {});
    // The expected error is announced before the command that logs it.
    ExpectLoggedError("broken.korvan");
    Command(Key::O, {WriteFile("broken.korvan", "{ no level")});
    EXPECT_TRUE(Sees("That file could not be opened as a level."));
    ExpectLoggedError("nowhere");
    // The folder "nowhere" doesn't exist, so the new file can't be written, and the open level
    // must stay in place.
    Command(Key::N, {Home() / "nowhere/new.korvan"});
    EXPECT_TRUE(Sees("The level could not be saved!"));
    // Without its extension the name drew no warning, so the dialog is shown again, and cancelled.
    Command(Key::N, {Home() / "broken"});

    EXPECT_EQ(levelPath(), file);
    EXPECT_EQ(Persistence::GetLastOpenedLevel(), file);
    EXPECT_EQ(level().pathData, "RRRRRRRRRRU");
    EXPECT_EQ(ReadFile(file), saved);
    // The name "broken" would have become "broken.korvan", which exists already. Its content is
    // unchanged, so nothing was written over it.
    EXPECT_EQ(ReadFile(Home() / "broken.korvan"), "{ no level");
}

TEST_F(Authoring, BackupsGoOnAfterAPlayTestAndSayWhenTheyFail) {
    const fs::path backup = file.parent_path() / "backup.korvan";
    Command(Key::S, {file});
    game.Tap(Key::P);
    game.Tap(Key::Escape);
    // That there is a file to remove shows that the play-test wrote a backup. Removing it lets the
    // next checks see when the timer writes a new one.
    EXPECT_TRUE(fs::remove(backup));

    // One second short of the interval there is no backup yet; two more seconds pass it by one.
    game.StepSeconds(editor().files->backupInterval - 1);
    EXPECT_FALSE(fs::exists(backup));
    game.StepSeconds(2);
    EXPECT_EQ(ReadFile(backup), ReadFile(file));

    fs::remove(backup);
    // A folder in the backup's place makes writing the file fail, and the next play-test, which
    // saves a backup as it starts, has to report it.
    fs::create_directory(backup);
    ExpectLoggedError("backup.korvan");
    game.Tap(Key::P);
    EXPECT_TRUE(Sees("The backup could not be saved!"));
}

TEST_F(Authoring, AFileNeedsASavedLevelAndItsChoiceIsOneUndoStep) {
    Click(Tab(settings(), Type::BackgroundSettings));
    // The level hasn't been saved yet, so there is no folder to copy a picture into, and the click
    // brings up a popup instead of the file dialog.
    Click(Part(settings(), "bgImage/Control"));
    ASSERT_TRUE(editor().popups->showingPopup());
    game.AnswerDialog({file});
    game.ClickText("Save as…");
    Settle();
    EXPECT_FALSE(editor().popups->showingPopup());

    // The reference is kept through the steps below, so the same field is seen to change from
    // unusable to usable once an image is chosen.
    const auto& tint = Part(settings(), "bgImageColor/Control/Row/InputField").object().Require<ui::InputField>();
    EXPECT_FALSE(tint.usable());
    WritePicture("sky.png", {8, 8}, Colors::White);
    game.AnswerDialog({Home() / "sky.png"});
    Click(Part(settings(), "bgImage/Control"));
    EXPECT_TRUE(tint.usable());
    // A right click on the control clears the file. The first undo brings the picture back and the
    // second takes away its choice, so each was a single step.
    Click(Part(settings(), "bgImage/Control"), Key::MouseRight);
    EXPECT_EQ(level().bgImage(), "");
    game.Tap(Key::LeftCtrl, Key::Z);
    EXPECT_EQ(level().bgImage(), "sky.png");
    game.Tap(Key::LeftCtrl, Key::Z);
    EXPECT_EQ(level().bgImage(), "");
}

TEST_F(Authoring, TabsCycleRemoveAndHide) {
    SelectSecondFloor();
    for (const Type type : {Type::Flash, Type::Flash, Type::SetSpeed}) Add(type);
    ui::Box& flash = Tab(inspector(), Type::Flash);
    Click(flash);
    EXPECT_EQ(shown().id(), level().levelEvents[0].id());
    // Stepping left from the first of the two Flash events wraps round to the second.
    Click(Below(flash, "CycleButtons/chevron-left"));
    // The id is copied, because the removal below changes the list that it is read from.
    const LevelEvent::Id first = level().levelEvents[0].id();
    EXPECT_EQ(shown().id(), level().levelEvents[1].id());
    // A right click on the tab's icon removes the event being shown, the second one, and the panel
    // falls back to the first.
    Click(Below(flash, "settings/Icon"), Key::MouseRight);
    EXPECT_EQ(inspector().CountEvents(Type::Flash), 1);
    EXPECT_EQ(shown().id(), first);

    // A click on the tab already in front folds the panel away. Selecting the floor again leaves
    // it folded, and only another click on the tab opens it.
    Click(flash);
    SelectSecondFloor();
    Settle();
    EXPECT_FALSE(inspector().showInspector);
    Click(flash);
    EXPECT_TRUE(inspector().showInspector);
    EXPECT_EQ(inspector().selectedEventType, Type::Flash);
}

TEST_F(Authoring, TabsBehindTheOneInFrontStandOutAndDim) {
    SelectSecondFloor();
    for (const Type type : {Type::Flash, Type::SetSpeed}) Add(type);
    // Each inspector's tabs stand out away from it: the floor's to the left, the settings' to the right.
    const auto standing = [](InspectorPanel& panel, Type type) {
        // Gives the tab's sideways shift and its icon's alpha: 0 and 1 for the tab in front, 3
        // units outwards and 0.6 for the others.
        const ui::Box& tab = Tab(panel, type);
        return std::pair(tab.anchoredPosition().x, Below(tab, "settings/Icon").object().Require<ui::Image>().color.a);
    };
    EXPECT_EQ(standing(inspector(), Type::SetSpeed), std::pair(0.0f, 1.0f));
    EXPECT_EQ(standing(inspector(), Type::Flash), std::pair(-3.0f, 0.6f));
    EXPECT_EQ(standing(settings(), Type::SongSettings), std::pair(0.0f, 1.0f));
    EXPECT_EQ(standing(settings(), Type::LevelSettings), std::pair(3.0f, 0.6f));

    // Rects count pixels from the bottom of the screen and the driver's clicks from the top, so y
    // is turned over. The driver is called directly so that the state straight after the click can
    // be read, while the tab is still moving.
    const Vec2 centre = Tab(inspector(), Type::Flash).ScreenRect().centre();
    game.Click({centre.x, static_cast<float>(Screen::height()) - centre.y});
    const auto [x, alpha] = standing(inspector(), Type::Flash);
    EXPECT_GT(x, -3);
    EXPECT_LT(x, 0);
    EXPECT_GT(alpha, 0.6f);
    EXPECT_LT(alpha, 1);
    Settle();
    EXPECT_EQ(standing(inspector(), Type::Flash), std::pair(0.0f, 1.0f));
    EXPECT_EQ(standing(inspector(), Type::SetSpeed), std::pair(-3.0f, 0.6f));
}

TEST_F(Authoring, ASettingsTabChosenRebuildsTheFloorsTabs) {
    SelectSecondFloor();
    for (const Type type : {Type::Flash, Type::SetSpeed}) Add(type);
    Click(Tab(inspector(), Type::Flash));
    ASSERT_EQ(inspector().selectedEventType, Type::Flash);
    // A click in the settings panel makes the floor's panel choose its tab afresh: it goes from
    // Flash to SetSpeed, yet stays open.
    Click(Tab(settings(), Type::LevelSettings));
    EXPECT_EQ(settings().selectedEventType, Type::LevelSettings);
    EXPECT_EQ(inspector().selectedEventType, Type::SetSpeed);
    EXPECT_TRUE(inspector().showInspector);
}

TEST_F(Authoring, HelpStaysUntilTheNextClick) {
    const std::string help = "The song's beats per minute. A planet travels half a turn in one beat.";
    Click(Part(settings(), "bpm/Row/help"));
    EXPECT_TRUE(Sees(help));
    game.Click({640, 150});
    Settle();
    EXPECT_FALSE(game.FindText(help));
}

TEST_F(Authoring, NewsRestsInSightAndWhatComesMeanwhileIsDropped) {
    // Both come before any frame has run, so the second arrives while the first is still pending
    // and must be dropped, not queued.
    editor().ShowNotification("First news");
    editor().ShowNotification("Second news");
    game.StepSeconds(1.1);
    ASSERT_TRUE(game.FindText("First news"));
    EXPECT_FALSE(game.FindText("Second news"));
    // The card lies wholly in the left half of the screen and is not cut off at its edge.
    const Rect card = ui::Box::Of(editor().notification->object()).ScreenRect();
    EXPECT_GT(card.min.x, 0);
    EXPECT_LT(card.max.x, static_cast<float>(Screen::width()) / 2);

    // After 2.3 seconds in all the first news is gone, and new news is taken again.
    game.StepSeconds(1.2);
    EXPECT_FALSE(game.FindText("First news"));
    editor().ShowNotification("Third news");
    EXPECT_TRUE(Sees("Third news"));
}

}  // namespace
}  // namespace twofold::test
