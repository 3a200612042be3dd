// From editing to play and back, and the mascot's part in it.
#include "editor/view/Mascot.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "journeys/custom/CustomLevelTest.h"
#include "journeys/editor/EditorTest.h"
#include "platform/system/Files.h"

namespace twofold::test {
namespace {

// The face and the controller are looked up at each call, so a test sees their state as it is
// after the last frame.
class PlayTestTest : public EditorTest {
protected:
    static MascotFace face() { return editor().mascot->face(); }
    static scrController& controller() { return KRVBase::controller(); }
};

TEST_F(PlayTestTest, PlaysFromTheSelectedFloorAndComesBackToIt) {
    // Four floors are built after floor 10, and six Lefts from floor 14 select floor 8, where the
    // test will start and return.
    Press("End W D S D Left Left Left Left Left Left 2");
    const std::string edited = level().Encode();
    Press("P");
    ASSERT_TRUE(game.StepUntil([] { return controller().CheckStateIs(PlayState::PlayerControl); }));
    EXPECT_FALSE(game.FindText("Level not saved yet"));
    TestPlayer player(game);
    // D builds a floor while editing, so playing with it also shows that play keeps such keys from
    // the level: the text must equal the edited one afterwards.
    player.key = Key::D;
    ASSERT_TRUE(player.PlayTo(13));

    Press("Escape");
    Settle();
    EXPECT_TRUE(scnEditor::paused());
    EXPECT_EQ(selected(), FloorSpan::Of(8));
    EXPECT_TRUE(game.FindText("Set speed"));
    EXPECT_EQ(level().Encode(), edited);
    // The test deselected the floor and selected it again: two steps, before the event's.
    Press("^Z");
    EXPECT_TRUE(selected().empty());
    Press("^Z");
    EXPECT_EQ(selected(), FloorSpan::Of(8));
    EXPECT_EQ(level().Encode(), edited);
    Press("^Z");
    EXPECT_TRUE(Events().empty());
}

TEST_F(PlayTestTest, ThePlayButtonStartsAndStopsButNeedsAPath) {
    Press("End +Left");
    Click("Play button");
    EXPECT_TRUE(scnEditor::playMode());
    Click("Play button");
    EXPECT_TRUE(scnEditor::paused());
    // A range of floors 9 and 10 was selected, and the test comes back to floor 0 rather than to
    // either of them.
    EXPECT_EQ(selected(), FloorSpan::Of(0));

    // On floor 0 ^Delete removes the floors after it, so the key and the button both meet an empty
    // path.
    Press("^Delete P");
    Click("Play button");
    EXPECT_TRUE(scnEditor::paused());
}

TEST_F(PlayTestTest, TheMascotShowsAllItsFaces) {
    using enum MascotFace;
    std::set<MascotFace> seen;
    const auto watch = [&](double seconds) {
        seen.clear();
        // The comma makes this return false whatever was inserted, so StepUntil runs for its full
        // time and the set gathers each face shown on the way.
        const auto note = [&] { return seen.insert(face()), false; };
        EXPECT_FALSE(game.StepUntil(note, seconds));
        return seen;
    };
    EXPECT_EQ(face(), AutoOff);
    Press("A P");
    EXPECT_EQ(watch(3), (std::set{AutoOn, AutoLeft, AutoRight}));
    controller().FailAction(false);
    EXPECT_EQ(watch(0.5), std::set{AutoMiss});
    Press("Escape");
    EXPECT_EQ(face(), AutoOn);

    for (int frame = 0; frame < 100; ++frame) {
        // The pointer moves one pixel to and fro over the mascot, since petting takes movement and
        // not just a resting pointer.
        game.MovePointer(Find("Mascot") + Vec2(frame % 2, 0));
        game.Step();
    }
    EXPECT_EQ(watch(0.5), std::set{AutoPet});
    // A had turned auto play on, and this click on the mascot turns it off for the faces below.
    // The pointer then leaves, so that petting ends.
    game.Tap(Key::MouseLeft);
    game.MovePointer({640, 200});

    Press("Home P");
    TestPlayer player(game);
    player.PlayTo(1);
    const MascotFace first = face();
    player.PlayTo(2);
    // Which side comes first is not fixed, so the two faces are compared as a set: one of each.
    EXPECT_EQ((std::set{first, face()}), (std::set{AutoOffLeft, AutoOffRight}));

    Press("Escape Escape");
    level().songSettings.Set("bpm", 300);
    // The tempo was set directly in the settings, so it must be applied to the floors before the
    // mascot can react.
    editor().ApplyEventsToFloors();
    EXPECT_EQ(face(), AutoNervousOff);
    Press("A");
    EXPECT_EQ(face(), AutoNervousOn);
}

TEST_F(PlayTestTest, QuittingRemovesTheWorkingFolder) {
    const std::filesystem::path folder = Persistence::DataPath() / "Temp";
    // The file lies one folder down, so the working folder has to be removed with its contents.
    WriteFile(folder / "download/level.korvan", "{}");
    game.Quit();
    EXPECT_FALSE(Files::Exists(folder));
}

using StandaloneEditorTest = CustomLevelTest;

TEST_F(StandaloneEditorTest, KeepsStillUntilThePlayerAsksToEdit) {
    Open(WriteLevel({.path = "RRUR"}));
    // These would undo or delete in the editor, but here the level was opened to be played.
    game.Tap(Key::LeftCtrl, Key::Z);
    game.Tap(Key::Backspace);
    EXPECT_FALSE(KRVBase::editor().levelEditorCanvas);

    game.Tap(Key::Escape);
    game.StepSeconds(0.5);
    game.ClickText(JXString::Get("pauseMenu.levelEditor"));
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.FindText("main.korvan"));
    game.Tap(Key::W);
    // The U stands in front, so the editor opened with floor 0 selected, and the keys pressed
    // earlier changed nothing.
    EXPECT_EQ(level().levelData.pathData, "URRUR");

    // W had selected the new floor 1. Home goes back to floor 0, so that the whole level is
    // played.
    game.Tap(Key::Home);
    game.Tap(Key::P);
    EXPECT_TRUE(player.PlayToEnd());
}

}  // namespace
}  // namespace twofold::test
