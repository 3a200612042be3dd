// The main menu, worked with real keys and clicks.
#include <gmock/gmock.h>

#include "drive/TestPlayer.h"
#include "effects/scenery/Painters.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/PlanetBody.h"
#include "gameplay/planets/scrPlanet.h"
#include "menus/main/ColorScreen.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/portals/scrPortal.h"
#include "menus/widgets/scrLogoText.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Graphic.h"
#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using enum scnMobileMenu::MobileMenuPhase;
using testing::ElementsAre;

// Runs the mobile menu in a started game through simulated input, then checks what the menu, the
// camera and the save hold. Each test builds a Visit, which waits for the menu scene; its helpers
// send input and then step the game, so that checks see the result of a move and not its middle.
// Persistence and GCS are global and shared with the running game, so tests set them directly and
// reload the menu to see the effect. A failed ASSERT inside a helper ends only that helper, and
// the test itself goes on.
struct Visit {
    explicit Visit(IVec2 size = {1280, 720}) : game({}, {.size = size}) { Await("scnMobileMenu"); }

    static scnMobileMenu& menu() { return KRVBase::mobileMenu(); }
    // WorldToScreen counts y up from the bottom edge and the pointer counts it down from the top,
    // so y is turned over: in a window 720 high, 700 becomes 20.
    static Vec2 OnScreen(Vec3 point) {
        const Vec2 pixels = scrCamera::instance->camobj->WorldToScreen(point);
        return {pixels.x, static_cast<float>(Screen::height()) - pixels.y};
    }
    // The names keep the order of visiblePortals, on which the whole-list checks and the uses of
    // back() depend. A portal counts as locked while its padlock container is active.
    static std::vector<std::string> Worlds(bool lockedOnly = false) {
        std::vector<std::string> worlds;
        for (const Handle<scrPortal>& portal : menu().visiblePortals) {
            if (!lockedOnly || portal->padlockContainer->active()) worlds.push_back(portal->world);
        }
        return worlds;
    }

    void Settle() { game.StepSeconds(0.7); }
    void Await(std::string_view scene) {
        ASSERT_TRUE(game.StepUntil([&] { return game.scene() == scene; })) << game.scene();
        Settle();
    }
    // Opens the menu anew, past the road and with these worlds complete.
    void Reload(std::initializer_list<std::string_view> complete = {}) {
        // The save is changed before the menu is entered, so that the new menu is built from it.
        // Completed worlds add up over several calls in one test, since nothing here takes one
        // back.
        for (const std::string_view world : complete) Persistence::CompleteWorld(GCNS::worldIndex(world), false);
        Persistence::SetPassedMobileTutorial(true);
        KRVBase::GoToLevelSelect();
        Settle();
    }
    void Press(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game.Tap(key);
            Settle();
        }
    }
    void Click(std::string_view key) {
        game.ClickText(JXString::Get(key));
        Settle();
    }
    void ClickSelectedPortal() {
        // The index is checked by at(), so a selection that names no portal throws instead of
        // clicking somewhere else.
        game.Click(OnScreen(menu().visiblePortals.at(menu().selectedPortalIndex)->transform().position()));
        Settle();
    }
    // Leaves the button down, so that DragTo can carry the same press along. A caller that needs
    // the release must send KeyUp itself.
    void Hold(const SceneObject& object) {
        game.MovePointer(OnScreen(object.position()));
        game.KeyDown(Key::MouseLeft);
        game.Step();
    }
    void DragTo(const SceneObject& object) {
        game.MovePointer(OnScreen(object.position()));
        Settle();
    }
    void WalkTheRoad() {
        WalkToTheRoadsEnd();
        ASSERT_TRUE(game.StepUntil([] { return menu().mobileMenuPhase == MainMenu; }));
    }
    void WalkToTheRoadsEnd() {
        const auto overNextFloor = [] {
            // The pivot is looked up on every poll because the planets swap roles at each landing.
            // With an arm one unit long, 0.95 is met within about 18 degrees of pointing straight
            // right.
            const scrPlanet& pivot = *KRVBase::controller().chosenplanet;
            return pivot.other->xGlobal() - pivot.xGlobal() > 0.95f;
        };
        // The road lies at negative x and ends at 0, so -0.5 is passed only by landing on the last
        // floor.
        while (KRVBase::controller().chosenplanet->xGlobal() < -0.5f) {
            ASSERT_TRUE(game.StepUntil(overNextFloor));
            game.Tap(Key::Space);
            // A tap that fails to land leaves the pivot where it was, and the loop would not end
            // by itself. This limit on game time stops it.
            ASSERT_LT(Time::now(), 60);
        }
    }
    bool Shows(std::string_view key) const { return game.FindText(JXString::Get(key)).has_value(); }

    Driver game;
};

TEST(MenuJourney, FromAnEmptyDataFolderToAWinThatIsStillThereAfterARestart) {
    Visit visit;
    EXPECT_TRUE(visit.Shows("intro.tap"));
    visit.WalkTheRoad();
    EXPECT_THAT(Visit::Worlds(), ElementsAre("1"));
    visit.Click("levelSelect.play");
    visit.ClickSelectedPortal();
    visit.game.ClickText("2");
    visit.Settle();
    // A click on a locked level must neither start it nor close the portal, so the phase stays as
    // it was before the click.
    EXPECT_EQ(Visit::menu().mobileMenuPhase, PortalWasExpanded) << "the second level is locked";
    visit.game.ClickText("1");
    visit.Await("1-1");

    TestPlayer player(visit.game);
    player.Begin();
    ASSERT_TRUE(player.PlayToEnd());
    visit.game.StepSeconds(2);
    player.Press();
    visit.Await("1-2");

    const int volume = Persistence::GetGlobalVolume();
    // Changes the volume by one step inside the pause menu, so that the restart below has a
    // setting to find as well as progress.
    visit.Press(Key::Escape);
    visit.Click("pauseMenu.settings");
    visit.Press(Key::Left);
    visit.Press(Key::Escape);
    visit.Click("pauseMenu.quit");
    visit.Await("scnMobileMenu");
    EXPECT_EQ(Visit::menu().selectedWorld(), "1");
    visit.game.Quit();

    // A process of its own knows only what reached the disk.
    const std::string enter = "key down Return\nstep 1\nkey up Return\nstep 60\n";
    // The three presses of Return lead from the menu into a level. Reaching 1-2, which was locked
    // at the start of this test, shows that the win was read back from disk.
    const test::Outcome again = test::RunProgram({test::ProgramPath("twofold-drive")},
                                                 "step 60\n" + enter + enter + enter + "step 60\nstate\n");
    EXPECT_THAT(again.output, testing::HasSubstr(R"("scene":"1-2","errors":0)"));
    // Loads the save again, so that the volume compared is the stored one and not the value left
    // in this process.
    Persistence::Load();
    EXPECT_EQ(Persistence::GetGlobalVolume(), volume - 1);
}

TEST(MenuJourney, TheArrowsLeadOnWhileTheHomeScreenIsStillComingIn) {
    Visit visit;
    // Stops short of WalkTheRoad, which would wait for the MainMenu phase; the arrow has to be
    // pressed while the phase is still RoadToMainMenu.
    visit.WalkToTheRoadsEnd();
    const scnMobileMenu& menu = Visit::menu();
    ASSERT_TRUE(visit.game.StepUntil([&] { return menu.buttonRight->object().active(); }));
    ASSERT_EQ(menu.mobileMenuPhase, RoadToMainMenu);
    visit.Press(Key::Right);
    EXPECT_EQ(menu.mobileMenuPhase, MainMenu);
    EXPECT_EQ(menu.selectedPortalIndex, 0);
    EXPECT_NEAR(scrCamera::instance->xGlobal(), menu.visiblePortals.at(0)->xGlobal(), 0.01f);
    EXPECT_TRUE(visit.Shows("levelSelect.hint.portal"));
}

TEST(MenuJourney, AnOpenPortalHoldsTheCamera) {
    Visit visit;
    visit.Reload({"1"});
    visit.Press(Key::Right);
    visit.Press(Key::Return);
    const scnMobileMenu& menu = Visit::menu();
    ASSERT_EQ(menu.mobileMenuPhase, PortalWasExpanded);
    visit.Press(Key::Right);
    // Tries the arrow with the mouse after the key, since both could move the selection.
    // ScreenRect counts y from the bottom, so it is turned over as in OnScreen.
    const Vec2 arrow = menu.buttonRight->box().ScreenRect().centre();
    visit.game.Click({arrow.x, static_cast<float>(Screen::height()) - arrow.y});
    visit.Settle();
    EXPECT_EQ(menu.selectedPortalIndex, 0);
    EXPECT_NEAR(scrCamera::instance->xGlobal(), menu.visiblePortals.at(0)->xGlobal(), 0.01f);
}

TEST(MenuJourney, ProgressOpensPortalsAndLockedOnesStayShut) {
    Visit visit;
    visit.Reload({"1"});
    EXPECT_EQ(Visit::Worlds().size(), 12u);
    EXPECT_THAT(Visit::Worlds(true), ElementsAre("6", "7", "8", "9", "10", "11", "12"));
    EXPECT_TRUE(Visit::menu().buttonRightGlow->active());

    // The first press goes from the logo to index 0, so the sixth reaches index 5, the portal of
    // world 6 and the first locked one.
    visit.Press(Key::Right, 6);
    EXPECT_FALSE(Visit::menu().buttonRightGlow->active());
    EXPECT_TRUE(visit.Shows("levelSelect.locked"));
    EXPECT_TRUE(visit.Shows("world6.requirement"));
    visit.ClickSelectedPortal();
    EXPECT_EQ(Visit::menu().mobileMenuPhase, MainMenu);

    // World 1 is still complete from the first reload. With 2 and 5 added and one attempt at 12,
    // the portals 8, 9, 10 and 12 leave the locked list.
    Persistence::SetWorldAttempts(GCNS::worldIndex("12"), 1);
    visit.Reload({"2", "5"});
    EXPECT_THAT(Visit::Worlds(true), ElementsAre("6", "7", "11"));
}

TEST(MenuJourney, SpeedTrialsStartAtOnceAndLeaveOtherPadlocksInPlace) {
    Visit visit;
    visit.Reload({"1", "2", "3", "4", "5", "6"});
    // The button is a toggle: the first click turns speed trials on, the second off, and the third
    // on again for the start below.
    visit.Click("levelSelect.speedTrials");
    EXPECT_EQ(Visit::Worlds(true).size(), 6u);
    visit.Click("levelSelect.speedTrials");
    EXPECT_THAT(Visit::Worlds(true), ElementsAre("11"));

    visit.Click("levelSelect.speedTrials");
    // Two presses are enough here, where the restarted program in the first test takes three to
    // enter a level.
    visit.Press(Key::Return, 2);
    visit.Await("1-X");
    EXPECT_TRUE(GCS::speedTrialMode);
    EXPECT_FLOAT_EQ(GCS::currentSpeedRun, 1.1f);
}

TEST(MenuJourney, HomeLeadsOutAndACustomLevelIsForgottenOnTheWayBack) {
    Visit visit;
    for (const auto& [key, scene] :
         {std::pair{"levelSelect.editor", "scnEditor"}, {"levelSelect.calibration", "scnCalibration"}}) {
        // Set anew in each round, because the reload that follows is expected to clear both
        // values.
        GCS::customLevelPaths.emplace().emplace_back("gone.korvan");
        GCS::standaloneLevelMode = true;
        visit.Reload();
        EXPECT_FALSE(KRVBase::isCustomLevel() || GCS::standaloneLevelMode);
        visit.Click(key);
        visit.Await(scene);
    }
}

TEST(MenuJourney, TheKeyThatResumesDoesNotAlsoChoose) {
    Visit visit;
    visit.Reload();
    visit.Press(Key::Escape);
    // Return confirms in the pause menu and also selects in the main menu. The index must still be
    // logoScreen, or the one press was used twice.
    visit.Press(Key::Return);
    EXPECT_FALSE(KRVBase::controller().paused);
    EXPECT_EQ(Visit::menu().selectedPortalIndex, scnMobileMenu::logoScreen);
}

TEST(MenuJourney, APlanetTakesTheColourOfACloudAndCanChaseTheGlitch) {
    Visit visit;
    visit.Reload({"1", "2", "XF"});
    visit.Press(Key::Left);
    const ColorScreen& screen = *Visit::menu().colorsScreen;
    ASSERT_EQ(screen.clouds.size(), 4u);
    const Color logoBefore = scrLogoText::instance->blueImage->color;

    // Clouds and availableColors share their order, so the position of a colour is also the index
    // of its cloud.
    const auto orange = std::ranges::find(screen.availableColors, PlanetColor::Orange) - screen.availableColors.begin();
    visit.Hold(screen.colorsBluePlanet->object());
    visit.DragTo(*screen.clouds.at(orange));
    EXPECT_NEAR(Persistence::GetPlayerColor(false).g, PlanetBody::SavedColorOf(PlanetColor::Orange).g, 0.01);
    EXPECT_NE(scrLogoText::instance->blueImage->color, logoBefore);

    // The button is still down from Hold. Each round reads the glitch's position again, so it is
    // found wherever it has moved, and the check before each drag shows that three catches are not
    // enough.
    for (int catches = 0; catches < 4; ++catches) {
        EXPECT_FALSE(Persistence::GetUnlockedXC());
        visit.DragTo(screen.xcGlitch->object());
    }
    visit.game.StepSeconds(2);
    EXPECT_TRUE(Persistence::GetUnlockedXC());
    EXPECT_EQ(Visit::Worlds().back(), "XC");
}

TEST(MenuJourney, TheNearStarsShineAtHighQualityOnly) {
    Visit visit;
    EXPECT_TRUE(Stage::Get().Find("Near stars"));
    Persistence::SetVisualQuality(VisualQuality::Low);
    visit.Reload();
    EXPECT_FALSE(Stage::Get().Find("Near stars"));
}

TEST(MenuJourney, OnlyALongHoldSendsThePigAway) {
    Visit visit;
    visit.Reload({"1", "6"});
    for (const double seconds : {0.5, 2.5}) {
        // In the second round this check proves that the hold of 0.5 seconds unlocked nothing.
        EXPECT_FALSE(Persistence::GetUnlockedXtra());
        visit.Hold(*Visit::menu().xfPig);
        visit.game.StepSeconds(seconds);
        visit.game.KeyUp(Key::MouseLeft);
        visit.game.StepSeconds(2);
    }
    EXPECT_TRUE(Persistence::GetUnlockedXtra());
    EXPECT_EQ(Visit::Worlds().back(), "XF");
}

TEST(MenuJourney, ARatingIsAskedForOnlyWithAStorePageAndThenNotForAWeek) {
    Visit visit;
    // Names world 1 as the one last entered, and the reload completes it. Even so nothing is asked
    // until a store page is set below.
    GCS::worldEntrance = "1";
    visit.Reload({"1"});
    EXPECT_FALSE(visit.Shows("rating.title"));

    KRVBase::gc().addresses.storePage = "http://127.0.0.1/";
    visit.Reload();
    visit.Click("rating.later");
    // After the answer the camera must be back at the height of the menu, y = 0.
    EXPECT_FLOAT_EQ(scrCamera::instance->yGlobal(), 0);
    visit.Reload();
    EXPECT_FALSE(visit.Shows("rating.title"));
}

TEST(MenuJourney, ShowsEachKindOfResult) {
    Visit visit;
    Persistence::SetWorldAttempts(0, 3);
    // Shares are stored as fractions and shown with two decimals: 0.425 reads 42.50%.
    Persistence::SetPercentCompletion(0, 0.425f);
    GCS::worldEntrance = "1";
    visit.Reload();
    EXPECT_TRUE(visit.game.FindText("Best run 42.50%    Attempts 3"));

    Persistence::SetPercentCompletion(0, 1);
    // Accuracy may pass 1, and the part above it is shown apart: 1.02 reads 100% + 2.00%.
    Persistence::SetBestPercentAccuracy(0, 1.02f);
    visit.Reload();
    EXPECT_TRUE(visit.game.FindText("Complete 100%    Accuracy 100% + 2.00%"));
}

}  // namespace
}  // namespace twofold
