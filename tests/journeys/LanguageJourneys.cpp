// Every screen that a player reaches, in each of the ten languages: no text overflows its box, lacks a glyph or
// shows a missing key. With TWOFOLD_SCREENSHOTS set to a folder, each screen is also saved there, with its texts,
// for a translator to look at.
#include <cstdlib>

#include <gmock/gmock.h>

#include "audio/calibration/scrCalibrationPlanet.h"
#include "drive/TestPlayer.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "foundation/GCNS.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "journeys/custom/CustomLevelTest.h"
#include "levels/model/LevelEventInfo.h"
#include "menus/browser/LevelLibrary.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/pause/PauseMenu.h"
#include "platform/device/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/Button.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using enum SystemLanguage;

// Walks through the screens in one language per test instance. Start launches a game, the small
// helpers drive it, and Look checks and saves what is visible at that moment. Each step begins
// where the last one left the menus, so a step cannot be moved or dropped without following the
// path after it.
class EveryScreen : public testing::TestWithParam<SystemLanguage> {
protected:
    // The language is chosen as the settings page does: saved, then the scene is built again.
    void Start(const std::string& scene, Build build = Build::Phone, double settle = 1) {
        // Replaces any earlier game, so a test can start several times with different builds. The
        // language can only be set once the game is there, which is why the scene is then loaded a
        // second time.
        game.emplace(LaunchOptions{.scene = scene, .build = build});
        Persistence::SetAcceptedAgreement(true);
        JXString::ChangeLanguage(GetParam());
        Stage::Get().LoadScene(scene);
        Settle(settle);
    }

    void Settle(double seconds = 1) { game->StepSeconds(seconds); }

    void Look(const std::string& where) {
        for (const VisibleText& text : game->Texts()) {
            // These checks do not stop the test, so one bad text does not keep the screens after
            // it from being looked at.
            EXPECT_TRUE(text.fits) << Where(where) << " does not fit: " << text.text;
            EXPECT_THAT(text.text, testing::Not(testing::HasSubstr("missing key"))) << Where(where);
        }
        if (const char* folder = std::getenv("TWOFOLD_SCREENSHOTS")) {
            // The name of the screen becomes the file name, so it must not contain a slash.
            const std::filesystem::path picture = std::filesystem::path(folder) / Where(where);
            game->SaveScreenshot(picture.string() + ".png");
            std::string texts;
            for (const VisibleText& text : game->Texts()) texts += text.text + "\n";
            test::WriteFile(picture.string() + ".txt", texts);
        }
    }

    void Tap(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game->Tap(key);
            Settle(0.6);
        }
    }

    // Looks the key up in the current language, so one test can press the same button in all of
    // them.
    void Click(std::string_view key) {
        game->ClickText(JXString::Get(key));
        Settle();
    }

    static std::string Where(const std::string& where) { return fmt::format("{}, {}", EnumName(GetParam()), where); }

    // Empty until Start is called; the other helpers need it filled.
    std::optional<Driver> game;
};

TEST_P(EveryScreen, SplashIntroAndCalibration) {
    Start("scnSplash", Build::Phone, 0.2);
    Look("splash");
    Start(std::string(GCNS::sceneIntro), Build::Web);
    Look("browser intro");
    Start(std::string(GCNS::sceneCalibration));
    Look("calibration");
    Tap(Key::Space);
    Look("calibration while tapping");
    // Runs without a tap fail, and the third failure gives up.
    const auto message = [] { return Stage::Get().FindFirst<scrCalibrationPlanet>()->currentMessage(); };
    for (int run = 1; run <= 3; ++run) {
        // The first run was already started by the tap before the loop; only the later ones need a
        // new one.
        if (run > 1) Tap(Key::Space);
        // Waits up to 60 seconds for the message to change, which marks the end of the run.
        ASSERT_TRUE(game->StepUntil([&] { return message() != scrCalibrationPlanet::Message::Tapping; }, 60));
        Settle();
        Look(fmt::format("calibration after run {} without taps", run));
    }
    Start(std::string(GCNS::sceneCalibration), Build::Desktop);
    Look("calibration on the desktop");
}

TEST_P(EveryScreen, PhoneMenu) {
    Start(std::string(GCNS::sceneLevelSelectMobile));
    Look("menu road");
    // The first look was at the menu of a new player. With the tutorial passed and all worlds
    // complete, the menu is opened again to show the rest.
    Persistence::SetPassedMobileTutorial(true);
    for (const std::string_view world : GCNS::allWorlds) Persistence::CompleteWorld(GCNS::worldIndex(world), false);
    KRVBase::GoToLevelSelect();
    Settle(2);
    Look("menu");
    Tap(Key::Left);
    Look("menu colours");
    Tap(Key::Left);
    Look("menu credits");
    // Undoes the two steps to the left, so that the portals are counted from the starting place.
    Tap(Key::Right, 2);
    for (int portal = 0; portal < 4; ++portal) {
        Tap(Key::Right);
        Look(fmt::format("menu portal {}", portal + 1));
    }
    Tap(Key::Return);
    Look("menu level list");
    Tap(Key::Up);
    Click("levelSelect.speedTrials");
    Look("menu speed trials");
    Tap(Key::Escape);
    Look("menu pause");
    // Closes the pause menu again, or the Return below would go to it and not to the level.
    Tap(Key::Escape);

    Tap(Key::Return);
    // Loading takes some frames, and the player must not be asked to wait for a prompt while the
    // menu is still there.
    ASSERT_TRUE(game->StepUntil([&] { return game->scene() != GCNS::sceneLevelSelectMobile; }));
    TestPlayer player(*game);
    player.WaitForPrompt();
    Look("speed trial before the first tap");
    player.Begin();
    // Short enough that the countdown is still running.
    Settle(0.3);
    Look("speed trial counting in");
}

TEST_P(EveryScreen, DesktopMenu) {
    Start(std::string(GCNS::sceneLevelSelectDesktop), Build::Desktop);
    Look("desktop menu, new player");
    // The first look showed a new player's menu. The scene is loaded again so that it is built
    // from the completed progress.
    Persistence::Complete100();
    Stage::Get().LoadScene(std::string(GCNS::sceneLevelSelectDesktop));
    Settle(1.5);
    Look("desktop menu");
    // The number keys lead to the worlds, and 0 home.
    for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit0}) {
        game->Tap(key);
        Settle(1.5);
        Look(fmt::format("desktop menu, {}", KeyName(key)));
    }
}

TEST_P(EveryScreen, LevelPauseSettingsAndResults) {
    Start("1-1");
    TestPlayer player(*game);
    player.WaitForPrompt();
    Look("level before the first tap");
    player.Begin();
    ASSERT_TRUE(player.PlayTo(6));
    Look("level playing");

    Tap(Key::Escape);
    Look("pause menu");
    Click("pauseMenu.settings");
    Look("settings");
    // The first row is already selected when the settings open, so 13 steps down reach rows 2 to
    // 14.
    for (int row = 1; row < 14; ++row) {
        Tap(Key::Down);
        Look(fmt::format("settings row {}", row + 1));
    }
    // One Escape leaves the settings and the other the pause menu.
    Tap(Key::Escape, 2);

    // A world's last level keeps score. The fifth loss in a row suggests calibrating.
    scrController::deaths = 4;
    Stage::Get().LoadScene("1-X");
    player.WaitForPrompt();
    player.Begin();
    ASSERT_TRUE(player.PlayTo(6));
    // PlayTo stops tapping at floor 6, so the run is lost without further input.
    ASSERT_TRUE(game->StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::Fail2); }));
    Settle(0.5);
    Look("level lost");

    // Loaded afresh, so that the winning run does not depend on the state after the loss.
    Stage::Get().LoadScene("1-X");
    player.WaitForPrompt();
    player.Begin();
    ASSERT_TRUE(player.PlayToEnd());
    Settle(1.5);
    Look("results");
}

TEST_P(EveryScreen, CustomLevelBrowser) {
    Start(std::string(GCNS::sceneCustomLevelSelect));
    Look("custom levels, none yet");
    test::WriteLevel({.settings = "'song': 'Night Drive', 'artist': 'Someone', 'author': 'Me', 'difficulty': 5"},
                     LevelLibrary::levelsDir() / "drive" / "main.korvan");
    // The level was written after the browser had opened, so the scene is loaded again to list it.
    Stage::Get().LoadScene(std::string(GCNS::sceneCustomLevelSelect));
    Settle(2);
    Look("custom levels");
}

TEST_P(EveryScreen, EditorPanelsAndPopups) {
    Start(std::string(GCNS::sceneEditor));
    Look("editor");
    scnEditor& editor = KRVBase::editor();
    // One panel for each kind of settings, taken from the loaded table, so a new kind is looked at
    // without a change here.
    for (KORVAN::LevelEventInfo& settings : GCS::settingsInfo) {
        editor.settingsPanel->ShowPanel(settings.type, 0);
        Settle(0.5);
        Look("editor settings " + settings.name);
    }
    game->Tap(Key::End);
    Settle(0.5);
    for (KORVAN::LevelEventInfo& info : GCS::levelEventsInfo) {
        if (info.type == LevelEventType::ChangeTrack) continue;
        editor.eventEditing.AddEventAtSelected(info.type);
        Settle(0.5);
        Look("editor event " + info.name);
    }
    // Runs through the enum by number. This relies on values without gaps and on ConversionError
    // being the last; a type added after it would not be looked at.
    for (int type = 0; type <= static_cast<int>(PopupType::ConversionError); ++type) {
        editor.popups->ShowPopup(true, static_cast<PopupType>(type), true);
        Settle(0.5);
        Look(fmt::format("editor popup {}", type));
        // Closed before the next opens, so that each picture shows one popup only.
        editor.popups->Hide();
        Settle(0.5);
    }
    game->Tap(Key::LeftCtrl, Key::H);
    Settle(0.5);
    Look("editor shortcuts");
    game->Tap(Key::Escape);

    editor.panels->ToggleFileActionsPanel();
    Settle(0.5);
    Look("editor file menu");
    // Closed again, so that the panel does not lie over the buttons hovered next.
    editor.panels->ToggleFileActionsPanel();
    for (const auto& [type, button] : editor.panels->eventButtons) {
        // Buttons that are not active on screen cannot be hovered.
        if (!button->running()) continue;
        const Vec2 centre = button->box().ScreenRect().centre();
        // The box measures y from the bottom and the pointer from the top, so y is turned over:
        // 100 becomes 620 on a screen 720 high.
        game->MovePointer({centre.x, static_cast<float>(Screen::height()) - centre.y});
        // Leaves time for the tooltip to appear.
        Settle(1.5);
        Look("editor tooltip " + std::string(EnumName(type)));
    }
}

// The next level, whose start saves the progress of the last. A link into a missing folder gives the longest of the
// usual reasons.
TEST_P(EveryScreen, ANoticeThatProgressCouldNotBeSaved) {
    Start("1-1");
    TestPlayer player(*game);
    player.WaitForPrompt();
    const std::filesystem::path save = Persistence::DataPath() / "data.sav";
    // The old file has to go first, as a link cannot be created over it. Writing through the link
    // then fails because its folder does not exist.
    std::filesystem::remove(save);
    std::filesystem::create_symlink("missing/data.sav", save);
    // Announced before the run, since the save that logs it happens on the way to the next level.
    test::ExpectLoggedError("No such file or directory");
    player.Begin();
    ASSERT_TRUE(player.PlayToEnd());
    player.Press();
    ASSERT_TRUE(game->StepUntil([&] { return game->scene() == "1-2"; }));
    Settle();
    // Look only checks the texts it finds and would pass without the notice, so its presence is
    // checked first.
    ASSERT_TRUE(game->FindText(JXString::Get("save.failed"))) << Where("next level");
    Look("next level, after a save that failed");
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(JXString::AvailableLanguages),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

}  // namespace
}  // namespace twofold
