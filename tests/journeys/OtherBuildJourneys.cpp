// The desktop, browser and lo-fi builds, walked with real presses.
#include <gmock/gmock.h>

#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/JXConstants.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/control/scrFailBar.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "menus/portals/WorldStats.h"
#include "menus/portals/scrPortal.h"
#include "menus/world/Gems.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Stage.h"
#include "platform/system/Preferences.h"
#include "platform/ui/graphics/Text.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

// Plays the desktop, browser and lo-fi builds from their menus into levels and back, steering by
// tiles. Tests use a Walker, except the one that must see the very first frames of home and drives
// the game directly. Walk sends a tap when the orbiting planet points the wanted way, Settle lets
// movement and camera come to rest, and tile() and view() then tell where both ended. Persistence,
// Preferences, GCS and JXConstants are global state shared with the game; tests change them and
// usually reload the scene before looking. Tiles count x to the right and y upwards.
constexpr IVec2 UP{0, 1}, DOWN{0, -1}, LEFT{-1, 0}, RIGHT{1, 0};

// The constructor settles without checking the scene, because a scene such as the splash moves on
// by itself. Tests that need a certain scene check for it or call Await.
struct Walker {
    Walker(Build build, const std::string& scene) : game({.scene = scene, .build = build}) { Settle(); }

    IVec2 tile() const { return WorldStats::PivotTile(); }
    // Rounded to whole tiles, so that a small rest of camera movement does not matter.
    IVec2 view() const { return glm::round(Vec2(scrCamera::instance->transform().position())); }
    bool Sees(std::string_view key) const { return game.FindText(JXString::Get(key)).has_value(); }

    void Settle() { game.StepSeconds(1.5); }
    void Await(std::string_view scene) {
        ASSERT_TRUE(game.StepUntil([&] { return game.scene() == scene; })) << game.scene();
        Settle();
    }
    void Reload() {
        KRVBase::GoToScene(game.scene());
        Settle();
    }
    // Taps once for each step but does not check that the planet landed: a step towards a place
    // without a floor leaves tile() unchanged, which several tests use. It returns right after the
    // last tap, so a caller that needs the movement finished must call Settle.
    void Walk(IVec2 direction, int steps = 1) {
        const auto overTheTile = [direction] {
            const scrPlanet& pivot = *KRVBase::controller().chosenplanet;
            const Vec2 arm = pivot.other->transform().position() - pivot.transform().position();
            // The dot product is the arm's reach along the wanted direction, so one test serves
            // all four. For RIGHT, an arm of (0.96, 0.28) passes and one of (0.9, 0.44) does not.
            return glm::dot(arm, Vec2(direction)) > 0.95f;
        };
        for (int i = 0; i < steps; ++i) {
            ASSERT_TRUE(game.StepUntil(overTheTile));
            game.Tap(Key::Space);
        }
    }
    void Press(Key key) {
        game.Tap(key);
        Settle();
    }
    void WinLevel() {
        TestPlayer player(game);
        player.Begin();
        ASSERT_TRUE(player.PlayToEnd());
        Settle();
        // The last press leaves the finished level, and the caller then awaits the scene that
        // follows.
        player.Press();
    }
    // The key stays down on return, so a second call with the same key prolongs one hold: 1 and
    // then 2.2 seconds make 3.2. The caller releases it.
    void Hold(Key key, double seconds) {
        game.KeyDown(key);
        game.StepSeconds(seconds);
    }

    Driver game;
};

TEST(DesktopMenu, LeadsToAPortalIntoALevelBackAndOverToTheIsland) {
    Walker player(Build::Desktop, "scnNewIntro");
    // From (0, 0) these steps lead to (8, 0), (8, -2) and (13, -2), the tile below the portal of
    // world 1.
    player.Walk(RIGHT, 8);
    player.Walk(DOWN, 2);
    player.Walk(RIGHT, 5);
    player.Settle();
    EXPECT_EQ(player.tile(), IVec2(13, -2));
    EXPECT_TRUE(player.Sees("world1.description"));
    EXPECT_TRUE(player.Sees("levelSelect.neverPlayed"));

    player.Walk(UP);
    player.Await("1-1");
    player.WinLevel();
    player.Await("1-2");
    // Done while still in the level, so that the menu opened by quitting already finds every main
    // world complete.
    Persistence::CompleteAllMainLevels();
    player.Press(Key::Escape);
    player.game.ClickText(JXString::Get("pauseMenu.quit"));
    player.Await("scnNewIntro");
    EXPECT_EQ(player.tile(), IVec2(13, -2));
    EXPECT_EQ(player.view(), IVec2(13, 1));

    // Retraces the way in: (8, -2), (8, 0) and then (0, 0).
    player.Walk(LEFT, 5);
    player.Walk(UP, 2);
    player.Walk(LEFT, 8);
    player.Settle();
    // The second step lands on (0, 2), where the ferry waits. The player is then carried to (-9,
    // 10) without further taps.
    player.Walk(UP, 2);
    player.game.StepSeconds(2);
    EXPECT_EQ(player.tile(), IVec2(-9, 10));
    EXPECT_TRUE(Persistence::GetUnlockedXtra());

    // Stepping off and on again makes a new landing on the ferry, which starts the trip back to
    // (0, 2).
    player.Walk(RIGHT);
    player.Walk(LEFT);
    player.Settle();
    EXPECT_EQ(player.tile(), IVec2(0, 2));
    EXPECT_EQ(player.view(), IVec2(0, 0));
}

TEST(DesktopMenu, ANewPlayerFindsNoWayIntoWhatIsNotEarned) {
    Walker player(Build::Desktop, "scnNewIntro");
    for (const IVec2 direction : {UP, DOWN}) player.Walk(direction);
    EXPECT_EQ(player.tile(), IVec2(0, 0));
    EXPECT_FALSE(player.Sees("levelSelect.continue"));

    // The digit jumps to the tile below the portal of world 2. The step up must then fail, or the
    // tile would not still be (20, -2).
    player.Press(Key::Digit2);
    player.Walk(UP);
    EXPECT_EQ(player.tile(), IVec2(20, -2));
    player.Press(Key::Digit1);
    // From (13, -2) to (14, -2), below the entrance to the speed trial, which is closed as well.
    player.Walk(RIGHT);
    player.Walk(UP);
    EXPECT_EQ(player.tile(), IVec2(14, -2));
    player.Walk(LEFT, 4);
    // (10, -2) is the tile above the lift, and without the lift there is nothing to step down on.
    player.Walk(DOWN);
    EXPECT_EQ(player.tile(), IVec2(10, -2));
}

TEST(DesktopMenu, TheLiftWaitsOnThePlayersRow) {
    Walker player(Build::Desktop, "scnNewIntro");
    Persistence::Complete100();
    player.Reload();
    // The player leaves the lower row by a key and not by the lift, so the second ride works only
    // if the lift has come back up by itself.
    for (int ride = 0; ride < 2; ++ride) {
        player.Press(Key::Digit0);
        player.Press(Key::Digit1);
        player.Walk(LEFT, 3);
        player.Walk(DOWN);
        // Long enough for the lifts to leave y = -3 and too short for them to reach -5.
        player.game.StepSeconds(0.3);
        for (const GemLift* lift : Stage::Get().FindAll<GemLift>()) {
            EXPECT_THAT(lift->transform().position().y, testing::AllOf(testing::Gt(-5), testing::Lt(-3)))
                << "every lift is on its way";
        }
        player.Settle();
        // The lift has stopped at (10, -5), so these steps lead over (10, -6) to (11, -6).
        player.Walk(DOWN);
        player.Walk(RIGHT);
        ASSERT_EQ(player.tile(), IVec2(11, -6));
    }
    player.Walk(RIGHT, 2);
    player.Settle();
    EXPECT_EQ(player.view(), IVec2(13, -9));
    // Back to (10, -6) and up onto the lift, which carries the player to (10, -3); one more step
    // up reaches the row of portals.
    player.Walk(LEFT, 3);
    player.Walk(UP);
    player.Settle();
    player.Walk(UP);
    EXPECT_EQ(player.tile(), IVec2(10, -2));

    // The same steps as a new player's, but the entrance above (14, -2) is open now.
    player.Walk(RIGHT, 4);
    player.Settle();
    player.Walk(UP);
    player.Await("1-X");
    EXPECT_TRUE(GCS::speedTrialMode);
}

TEST(DesktopMenu, TheFerryRisesBesideThePlayerAndHopsOnlyOnItsFirstCrossing) {
    Walker player(Build::Desktop, "scnNewIntro");
    Persistence::CompleteAllMainLevels();
    // Goes to the scene without Reload, whose settling would let the ferry finish its rise before
    // it could be watched.
    KRVBase::GoToScene("scnNewIntro");
    player.game.Step();
    // This reference and the two lambdas over it hold only as long as the scene does. After the
    // reload at the end of the test they must not be used.
    const GemFerry& ferry = *Stage::Get().FindFirst<GemFerry>();
    const auto height = [&] { return ferry.transform().position().y; };
    const auto seen = [&] { return ferry.object().GetAllBelow<SpriteRenderer>().front()->color.a; };
    player.game.Step(5);
    EXPECT_LT(height(), 1.9f);
    EXPECT_EQ(seen(), 1) << "it turns white as it rises";
    player.Settle();
    EXPECT_EQ(height(), 2);
    EXPECT_TRUE(player.Sees("levelSelect.rideTheGem"));
    EXPECT_FALSE(player.Sees("levelSelect.extraWorlds"));

    // Highest while it is still over the pier.
    const auto crossing = [&](int steps) {
        player.Walk(UP, steps);
        float highest = height();
        EXPECT_TRUE(player.game.StepUntil([&] {
            // Heights count only near x = 0. The island lies at y = 10, so the climb of the
            // crossing itself would otherwise hide whether there was a hop.
            if (std::abs(ferry.transform().position().x) < 0.05f) highest = std::max(highest, height());
            return player.tile() == IVec2(-9, 10);
        }));
        player.Settle();
        return highest;
    };
    // Starts from (0, 0), so it takes two steps to reach the ferry. From its rest at 2 it must
    // rise by more than 2.5 before it sets out.
    EXPECT_GT(crossing(2), 4.5f);
    EXPECT_TRUE(Persistence::GetUnlockedXtra());
    player.Walk(RIGHT);
    player.Walk(LEFT);
    player.Settle();
    ASSERT_EQ(player.tile(), IVec2(0, 2));
    // One step back to (0, 1), so that a single step up boards again. This time the ferry stays
    // within half a tile of its rest height.
    player.Walk(DOWN);
    EXPECT_LT(crossing(1), 2.5f);

    // Steps off the ferry on the island and then jumps home by key, so the ferry is left behind
    // and has to return without a passenger.
    player.Walk(RIGHT);
    player.Press(Key::Digit0);
    EXPECT_EQ(height(), 2) << "back home, the ferry rose again beside the pier";
    player.Reload();
    EXPECT_FALSE(player.Sees("levelSelect.rideTheGem"));
    EXPECT_TRUE(player.Sees("levelSelect.extraWorlds"));
}

TEST(DesktopMenu, AColourFloorDyesThePlanetThatLandsOnIt) {
    Walker player(Build::Desktop, "scnNewIntro");
    Persistence::Complete100();
    player.Reload();
    const Color red = Persistence::GetPlayerColor(true), blue = Persistence::GetPlayerColor(false);
    player.Walk(DOWN, 9);
    player.Walk(RIGHT, 3);
    player.Walk(UP);
    player.Settle();
    // Which planet lands last depends on the number of steps, so it is asked for and not assumed.
    // Its colour must have changed and the other one's must not.
    const bool redLanded = KRVBase::controller().chosenplanet->isRed;
    EXPECT_NE(Persistence::GetPlayerColor(redLanded), redLanded ? red : blue);
    EXPECT_EQ(Persistence::GetPlayerColor(!redLanded), redLanded ? blue : red);
}

TEST(DesktopMenu, TheIslandsPortalLeadsToTheLastWorldChosenThatIsEarned) {
    Walker player(Build::Desktop, "scnNewIntro");
    Persistence::CompleteAllMainLevels();
    Persistence::CompleteWorld(GCNS::worldIndex("XF"), true);
    // Makes the reload start on the island, at (0, 11), instead of at home. XC is named as the
    // last world chosen although only XF is complete.
    GCS::worldEntrance = "XC";
    player.Reload();
    ASSERT_EQ(player.tile(), IVec2(0, 11));
    EXPECT_TRUE(player.game.FindText("World XC"));

    // Leads to (-5, 10), in view of the portal that offers the earned world XF in place of XC.
    player.Walk(LEFT, 5);
    player.Walk(DOWN);
    player.Settle();
    EXPECT_TRUE(player.game.FindText("World XF"));
    EXPECT_FALSE(player.game.FindText("World XC"));

    player.Walk(UP);
    player.Walk(RIGHT, 4);
    player.Walk(UP);
    player.Walk(LEFT);
    // Here the name of XC appears only as the condition of a closed portal.
    EXPECT_TRUE(player.game.FindText("Complete world XC to open this portal"));
    player.Walk(DOWN);
    player.Walk(RIGHT, 3);
    player.Await("S-1");
}

TEST(DesktopMenu, HomeLightsItsFirstFloorOnceAndItsTitleHovers) {
    // Steps a single frame where a Walker would settle for 1.5 seconds, by which time the flash is
    // over.
    Driver game({.scene = "scnNewIntro", .build = Build::Desktop});
    game.Step();
    // A handle turns false once its object is destroyed, so it can still be asked after the fade,
    // where a plain pointer would dangle.
    Handle<SceneObject> flash;
    for (const SceneObject* floor : Stage::Get().Find("Home")->children()) {
        if (SceneObject* found = floor->FindChild("Flash")) flash = *found;
    }
    ASSERT_TRUE(flash);
    const float opacity = flash->Require<SpriteRenderer>().color.a;
    game.StepSeconds(0.5);
    ASSERT_TRUE(flash);
    EXPECT_LT(flash->Require<SpriteRenderer>().color.a, opacity / 2);
    game.StepSeconds(0.6);
    EXPECT_FALSE(flash) << "gone once it has faded";

    const SceneObject& title = *Stage::Get().Find("Home")->FindChild("Title");
    float lowest = title.position().y, highest = lowest;
    // Samples six seconds of movement. A spread of 0.12 around 3.3 means that the title moves
    // between about 3.24 and 3.36.
    for (int i = 0; i < 60; ++i) {
        game.StepSeconds(0.1);
        lowest = std::min(lowest, title.position().y);
        highest = std::max(highest, title.position().y);
    }
    EXPECT_NEAR(highest - lowest, 0.12, 0.01);
    EXPECT_NEAR((highest + lowest) / 2, 3.3, 0.01);
}

TEST(DesktopMenu, TheBonusWorldsNameTurnsGoldOnceItIsPlayedAsWellAsCanBe) {
    Walker player(Build::Desktop, "scnNewIntro");
    Persistence::CompleteAllMainLevelsAndSpeedTrials();
    player.Reload();
    const std::vector<scrPortal*> portals = Stage::Get().FindAll<scrPortal>();
    // Searches by the world member of each portal; the projection works through the pointers in
    // the list.
    const auto bonus = std::ranges::find(portals, GCNS::BONUS_WORLD, &scrPortal::world);
    ASSERT_NE(bonus, portals.end());
    const ui::Text& name = *(*bonus)->worldName;
    EXPECT_NE(name.color, KRVBase::controller().goldTextColor);
    Persistence::SetIsHighestPossibleAcc(GCNS::worldIndex(GCNS::BONUS_WORLD), true);
    // One frame without a reload is enough, so the name follows the save while the menu is open,
    // and the reference to it stays valid.
    player.game.Step();
    EXPECT_EQ(name.color, KRVBase::controller().goldTextColor);
}

TEST(DesktopMenu, HomeLeadsToTheOtherScenesAndItsPauseMenuQuits) {
    Walker player(Build::Desktop, "scnNewIntro");
    Persistence::SetSavedCurrentLevel("1-3");
    // Each x is the column of an exit two tiles below the home row, and its sign gives the
    // direction. The column at 5 continues the saved level, which is why it leads to 1-3.
    for (const auto& [x, scene] : {std::pair{-5, "scnEditor"}, {-3, "scnCLS"}, {3, "scnCalibration"}, {5, "1-3"}}) {
        KRVBase::GoToLevelSelect();
        player.Await("scnNewIntro");
        player.Walk(x < 0 ? LEFT : RIGHT, std::abs(x));
        player.Walk(DOWN, 2);
        player.Await(scene);
    }
    KRVBase::GoToLevelSelect();
    player.Await("scnNewIntro");
    player.Press(Key::Escape);
    player.game.ClickText(JXString::Get("pauseMenu.quit"));
    // Waits for the game to stop, since quitting need not be finished in the frame of the click.
    EXPECT_TRUE(player.game.StepUntil([&] { return !player.game.running(); }));
}

TEST(DesktopMenu, ABoothHidesTheEditorAndSkipsLevelsAndDebugModeAnnouncesItself) {
    Walker player(Build::Desktop, "scnNewIntro");
    for (const Key key : KRVBase::gc().keySequences.boothOn) player.game.Tap(key);
    player.Settle();
    player.Press(Key::End);
    EXPECT_TRUE(player.Sees("levelSelect.hint.drum"));
    EXPECT_FALSE(player.Sees("levelSelect.editor"));

    // The same keys leave a new player standing at (20, -2), but in booth mode they enter the
    // level.
    player.Press(Key::Digit2);
    player.Walk(UP);
    player.Await("2-1");
    player.game.Tap(Key::Tab);
    player.Await("2-2");
    for (const Key key : KRVBase::gc().keySequences.debugMode) player.game.Tap(key);
    EXPECT_TRUE(player.game.FindText("Debug Mode"));
    player.game.Tap(Key::End);
    player.Await("scnNewIntro");
    // Back in the menu the player stands below the portal of the world just left, not at home.
    EXPECT_EQ(player.tile(), IVec2(20, -2));
}

TEST(DebugKeys, AnswerShiftOnlyInDebugMode) {
    Walker player(Build::Desktop, "scnNewIntro");
    player.game.Tap(Key::LeftShift, Key::A);
    EXPECT_FALSE(JXC::autoPlay());
    // In a level each of these letters would be a miss.
    for (const Key key : KRVBase::gc().keySequences.debugMode) player.game.Tap(key);
    EXPECT_TRUE(player.game.FindText("Debug Mode"));
    player.Reload();
    player.Walk(RIGHT, 8);
    player.Walk(DOWN, 2);
    player.Walk(RIGHT, 5);
    player.Walk(UP);
    player.Await("1-1");
    TestPlayer run(player.game);
    run.WaitForPrompt();
    EXPECT_TRUE(player.Sees("status.pressToBegin"));
    run.Begin();
    ASSERT_TRUE(run.PlayTo(4));
    player.game.Tap(Key::RightShift, Key::A);
    EXPECT_TRUE(player.game.FindText("Debug Mode + " + JXString::Get("status.autoplay")));
    // Noted before two seconds without any tap, so that progress beyond it can only come from the
    // auto-player.
    const int floor = KRVBase::controller().currentSeqID;
    player.game.StepSeconds(2);
    EXPECT_GT(KRVBase::controller().currentSeqID, floor + 2) << "the auto-player walks on";
    player.game.Tap(Key::LeftShift, Key::A);
    EXPECT_TRUE(player.game.FindText("Debug Mode"));

    // Each switch is used twice, so it ends where it began, and the later parts of the test run
    // with the normal settings.
    for (const auto& [key, line] : {std::pair{Key::Z, "Stationary on"},
                                    {Key::Z, "Stationary off"},
                                    {Key::M, "Hit Sounds off"},
                                    {Key::M, "Hit Sounds on"}}) {
        player.game.Tap(Key::LeftShift, key);
        EXPECT_TRUE(player.game.FindText(line)) << line;
    }
    EXPECT_FALSE(GCS::d_stationary);
    EXPECT_TRUE(GCS::d_hitsounds);

    // The first frame's press is also a tap, which may land; from then on each frame steps one floor.
    const auto scrubbing = [&](Key key) {
        player.game.KeyDown(Key::LeftShift);
        player.game.KeyDown(key);
        player.game.Step();
        // Read after the first frame, so that a landing by that frame's tap is left out. The three
        // frames that follow then give exactly -3 or 3.
        const int from = KRVBase::controller().currentSeqID;
        player.game.Step(3);
        player.game.KeyUp(key);
        player.game.KeyUp(Key::LeftShift);
        return KRVBase::controller().currentSeqID - from;
    };
    EXPECT_EQ(scrubbing(Key::Comma), -3);
    EXPECT_EQ(scrubbing(Key::Period), 3);

    player.game.Tap(Key::LeftShift, Key::N);
    player.Await("1-2");
    player.game.Tap(Key::LeftShift, Key::P);
    player.Await("1-1");

    run.Begin();
    // Moves away from the start first, so that floor 0 after the restart shows that the level
    // really began anew.
    ASSERT_TRUE(run.PlayTo(3));
    player.game.Tap(Key::LeftShift, Key::R);
    run.WaitForPrompt();
    EXPECT_EQ(KRVBase::controller().currentSeqID, 0);
    EXPECT_EQ(player.game.scene(), "1-1");
}

TEST(DrumController, IgnoresTheSkinsBounceButNotALaterStroke) {
    Walker player(Build::Desktop, "scnNewIntro");
    for (const Key key : KRVBase::gc().keySequences.boothOn) player.game.Tap(key);
    player.Settle();
    player.Press(Key::Digit1);
    player.Walk(UP);
    player.Await("1-1");
    TestPlayer run(player.game);
    run.WaitForPrompt();
    EXPECT_TRUE(player.Sees("status.drumToBegin"));
    run.Begin();
    ASSERT_TRUE(run.PlayTo(3));
    // Counts judgements instead of floors, because a miss is judged too but leaves the player on
    // the same floor.
    const auto judgements = [] { return KRVBase::controller().mistakesManager->hitMargins.size(); };
    const size_t landed = judgements();

    // Goes from floor 3 to floor 4 and adds one judgement. The press two frames later must add
    // none.
    run.TapNextFloor();
    player.game.Step(2);
    run.Press();
    EXPECT_EQ(judgements(), landed + 1) << "a stroke two frames after a landing is the skin ringing";
    EXPECT_EQ(KRVBase::controller().currentSeqID, 4);

    player.game.StepSeconds(0.15);
    // Taken just before the stroke, so that the difference holds this miss alone: 0.5 / 1.7 is
    // about 0.294.
    const float meter = KRVBase::controller().failbar->value;
    run.Press();
    EXPECT_EQ(judgements(), landed + 2) << "a stroke after the cooldown is judged";
    EXPECT_EQ(KRVBase::controller().currentSeqID, 4);
    // A drum is forgiven more than a key: a miss fills the meter 1.7 times less.
    EXPECT_NEAR(KRVBase::controller().failbar->value - meter, 0.5f / 1.7f, 0.02f);
}

TEST(DesktopMenu, TheCommunityButtonPausesAndOpensItsPage) {
    // Set before the game starts, so that the menu finds the address when it is built.
    JXConstants::data().addresses.communityPage = "https://localhost/levels";
    Walker player(Build::Desktop, "scnNewIntro");
    player.game.ClickText(JXString::Get("levelSelect.community"));
    EXPECT_THAT(player.game.device().opened, testing::ElementsAre("https://localhost/levels"));
    EXPECT_TRUE(KRVBase::controller().paused);
}

TEST(DesktopMenu, InDebugModeIAndOTuneTheHitWindow) {
    Walker player(Build::Desktop, "scnNewIntro");
    const float margin = GCS::HITMARGIN_COUNTED;
    player.Press(Key::I);
    EXPECT_EQ(GCS::HITMARGIN_COUNTED, margin) << "the tuner hides outside debug mode";

    for (const Key key : KRVBase::gc().keySequences.debugMode) player.game.Tap(key);
    player.Reload();
    for (const Key key : {Key::I, Key::I, Key::O}) player.game.Tap(key);
    EXPECT_EQ(GCS::HITMARGIN_COUNTED, margin - 3);
    EXPECT_TRUE(player.game.FindText(fmt::format("{}", margin - 3)));
    // Reads the preferences again, so that the check sees the stored value and not the one in
    // memory.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("difficulty"), margin - 3);
}

TEST(WebIntro, CountsWinsAndErasesThemOnlyAfterALongHold) {
    Walker player(Build::Web, "scnIntro");
    // The first step reaches (0, 1) and the second finds no floor.
    player.Walk(UP, 2);
    EXPECT_EQ(player.tile(), IVec2(0, 1)) << "world 2 is not reached yet";
    player.Walk(LEFT, 4);
    player.Walk(UP);
    player.Await("1-1");
    player.WinLevel();
    player.Await("1-2");
    player.game.Tap(Key::Escape);
    player.Await("scnIntro");
    // Escape leaves the level at once in this build, and the menu must not inherit paused sound.
    EXPECT_FALSE(scrController::audioPaused());
    EXPECT_TRUE(player.game.FindText("Highest Level Reached: 1"));

    player.Hold(Key::R, 1);
    EXPECT_TRUE(player.Sees("webgl.holding"));
    // Continues the hold above to 3.2 seconds in all. The message appears, but the count still
    // reads 1 afterwards.
    player.Hold(Key::R, 2.2);
    EXPECT_TRUE(player.Sees("webgl.erased"));
    player.game.KeyUp(Key::R);
    player.Settle();
    EXPECT_TRUE(player.game.FindText("Highest Level Reached: 1"));

    player.Reload();
    player.Walk(UP);
    player.Walk(LEFT, 4);
    player.Walk(UP);
    // Entering at 1-2 shows that the win is still remembered after the hold and a reload.
    player.Await("1-2");
    player.game.Tap(Key::Q);
    player.Await("scnIntro");

    Preferences::SetInt("maxlevel", 18);
    player.Reload();
    EXPECT_TRUE(player.Sees("webgl.complete"));
    player.Hold(Key::R, 1);
    EXPECT_TRUE(player.Sees("webgl.holdingComplete"));
    // Held for 3.6 seconds in all, and in this state the count does go back to 0.
    player.Hold(Key::R, 2.6);
    player.game.KeyUp(Key::R);
    player.Settle();
    EXPECT_TRUE(player.game.FindText("Highest Level Reached: 0"));
    Preferences::Reload();
    // The default of -1 tells a stored 0 from an entry that is missing.
    EXPECT_EQ(Preferences::GetInt("maxlevel", -1), 0);
}

TEST(WebIntro, LinksToTheFullGame) {
    JXConstants::data().addresses.storePage = "https://localhost/store";
    Walker player(Build::Web, "scnIntro");
    const auto line = player.game.FindText("The full game has all 18 worlds, speed trials and a level editor");
    ASSERT_TRUE(line);
    // The click that must miss comes first, while the list of opened pages is still empty.
    player.game.Click(line->centre + Vec2(500, 0));
    EXPECT_TRUE(player.game.device().opened.empty()) << "beside the words is no link";
    // On its first line, which the centre of two lines is not.
    player.game.Click(line->centre - Vec2(0, 10));
    EXPECT_THAT(player.game.device().opened, testing::ElementsAre("https://localhost/store"));
}

TEST(LofiBuild, PlaysALevelAndQuitsFromTheMenuWithEscape) {
    Walker player(Build::Lofi, "scnNewIntro");
    player.Press(Key::Digit1);
    player.Walk(UP);
    player.Await("1-1");
    player.Press(Key::Escape);
    EXPECT_TRUE(KRVBase::controller().paused);
    // Escape closes the pause menu as well as opening it, and the level must be running again
    // before it can be won.
    player.Press(Key::Escape);
    ASSERT_FALSE(KRVBase::controller().paused);
    player.WinLevel();
    player.Await("1-2");
    player.Press(Key::Escape);
    player.Press(Key::Q);
    player.Await("scnNewIntro");
    // In the menu Escape ends the game instead of pausing it. Tap is used because no settling is
    // needed once the game has stopped.
    player.game.Tap(Key::Escape);
    EXPECT_FALSE(player.game.running());
}

// Carries the build as the test parameter, so that one journey runs once for each build listed
// below.
class EveryBuild : public testing::TestWithParam<Build> {};

TEST_P(EveryBuild, GetsFromTheSplashIntoTheFirstLevel) {
    Walker player(GetParam(), "scnSplash");
    // The splash has passed during the Walker's settling, and each of these builds must arrive at
    // the same menu.
    ASSERT_EQ(player.game.scene(), "scnMobileMenu");
    while (player.tile().x < 0 && Time::now() < 60) player.Walk(RIGHT);
    player.game.StepSeconds(4);
    // Stops pressing as soon as the menu is left, so that no further Return reaches the level.
    // Four presses are the limit.
    for (int press = 0; press < 4 && player.game.scene() == "scnMobileMenu"; ++press) player.Press(Key::Return);
    player.Await("1-1");
}

INSTANTIATE_TEST_SUITE_P(Builds, EveryBuild, testing::Values(Build::Desktop, Build::Web, Build::Lofi));

}  // namespace
}  // namespace twofold
