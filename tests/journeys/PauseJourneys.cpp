// The pause menu and its settings, worked with keys, the mouse and fingers.
#include <gmock/gmock.h>

#include "audio/calibration/Calibration.h"
#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "gameplay/results/scrMistakesManager.h"
#include "menus/pause/PauseMenu.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::Each;
using testing::ElementsAre;

// Each journey opens a built-in or custom level, pauses it and works the menu as a player would,
// then checks the texts on screen, the live settings and the save. The fixture below is
// constructed already paused, so a test that wants to play must press Escape first. Keys, clicks
// and touches go through the driver as input, and results are read back from the menu, from static
// game state or from the disk. That static state is set before the level is opened where loading
// has to see it. Whatever restarts a level or leaves it takes time, so tests settle or pause again
// before they look.
struct PausedLevel {
    explicit PausedLevel(std::string level, Build build = Build::Phone) : game({std::move(level), build}) { Pause(); }

    scrController& controller() const { return KRVBase::controller(); }
    PauseMenu& menu() const { return *Handle(Stage::Get().FindFirst<PauseMenu>()); }

    // Waits out an entry's flash, and the wipes of a scene change.
    void Settle() { game.StepSeconds(1.5); }
    void Pause() {
        // The first wait lets a scene that is still loading finish, so that Escape reaches the new
        // level. The second lets the menu finish opening. After an entry that changes the level, a
        // single call therefore ends in the new level's menu.
        Settle();
        game.Tap(Key::Escape);
        Settle();
    }
    void Tap(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) game.Tap(key);
    }
    // Looks the text up in the language the game speaks at that moment, so the same key works
    // after a change of language.
    void Click(std::string_view key) {
        game.ClickText(JXString::Get(key));
        Settle();
    }
    void Click(const ui::Element& element) {
        const Vec2 centre = element.box().ScreenRect().centre();
        // The driver's click counts y from the opposite edge to ScreenRect, hence the flip. On a
        // screen 720 high, a centre at y 100 is clicked at 620. Touch passes the same centre on
        // unflipped.
        game.Click({centre.x, static_cast<float>(Screen::height()) - centre.y});
    }
    void Touch(const ui::Element& element) {
        for (const auto action : {FingerEvent::Action::Down, FingerEvent::Action::Up}) {
            game.device().Post(FingerEvent{1, action, element.box().ScreenRect().centre()});
            // Down and up get frames of their own, so that the game sees the finger resting before
            // it lifts.
            game.Step(2);
        }
        Settle();
    }
    bool Shows(std::string_view key) const { return game.FindText(JXString::Get(key)).has_value(); }

    // From left to right.
    std::vector<std::string> Entries() const {
        // The map sorts by the x of the text found on screen, which gives the reading order
        // whatever order the buttons are stored in. Two texts at the same x would overwrite each
        // other, so this relies on the entries standing side by side.
        std::map<float, std::string> byPlace;
        for (const auto& [action, button] : menu().buttons) {
            // A button that is not running, or whose label is not found on screen, is left out, so
            // the result is what a player could choose.
            if (const auto shown = button->running() ? game.FindText(button->label->text) : std::nullopt) {
                byPlace[shown->centre.x] = shown->text;
            }
        }
        std::vector<std::string> entries;
        entries.reserve(byPlace.size());
        for (const auto& [x, text] : byPlace) entries.push_back(text);
        return entries;
    }

    // The rows are indexed by the value of the enum, so settingsButtons must keep the order of
    // Setting. An index past the end throws instead of returning a wrong row.
    PauseArrowButton& Row(Setting setting) const { return *menu().settingsButtons.at(static_cast<size_t>(setting)); }
    // With the mouse. Returns the value that the row then shows.
    std::string Step(Setting setting, int steps) {
        // The click on the label selects the row before its arrows are used. With steps at 0 this
        // is all that happens, which serves to select a row without changing it.
        Click(*Row(setting).label);
        for (int i = 0; i < std::abs(steps); ++i) {
            // The row and its arrow are looked up again for each click, so the position is the one
            // after the last change. Negative steps use the left arrow.
            Click(steps < 0 ? *Row(setting).leftArrow : *Row(setting).rightArrow);
            game.Step();  // the screen may change size
        }
        return Row(setting).valueLabel->text;
    }

    Driver game;
};

TEST(PauseMenu, OffersOnlyTheLevelsThatExistAndAddsUpQuickPresses) {
    PausedLevel run("1-1");
    EXPECT_THAT(run.Entries(), ElementsAre("Continue", "Next", "Settings", "Quit"));
    run.Tap(Key::Right);
    // The presses come without a wait in between, and each counts: three from 1-1 lead to 1-4,
    // whose name the menu shows before the level itself is loaded.
    run.Tap(Key::Return, 3);
    EXPECT_TRUE(run.game.FindText(KRVBase::GetLocalizedLevelName("1-4")));
    run.Pause();
    ASSERT_EQ(run.game.scene(), "1-4");
    EXPECT_THAT(run.Entries(), ElementsAre("Continue", "Previous", "Next", "Settings", "Quit"));

    run.Tap(Key::Right, 2);
    // More presses than there are levels left after 1-4. The surplus must stop at 1-X, where Next
    // is no longer offered.
    run.Tap(Key::Space, 9);
    run.Pause();
    ASSERT_EQ(run.game.scene(), "1-X");
    EXPECT_THAT(run.Entries(), ElementsAre("Continue", "Previous", "Settings", "Quit"));

    // Quitting leads to the scene named here. A built-in level stands in for the level select, so
    // that the arrival is easy to recognise.
    GCNS::sceneLevelSelect = "1-2";
    run.Tap(Key::Q);
    run.Settle();
    EXPECT_EQ(run.game.scene(), "1-2");
    // Pausing stops time and sound for the whole game, not just for one scene, so leaving has to
    // undo both or the next scene would stand still.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(scrController::audioPaused());
}

TEST(PauseMenu, ASpeedTrialSlowsDownToHalfAndNoFurther) {
    GCS::speedTrialMode = true;
    // Both speeds are set before the level is opened, so that it starts as a trial at 1.1.
    GCS::currentSpeedRun = GCS::nextSpeedRun = 1.1f;
    PausedLevel run("1-X");
    EXPECT_THAT(run.Entries(), ElementsAre("Continue", "Slower", "Faster", "Settings", "Quit"));
    run.Tap(Key::Right);
    run.Tap(Key::Return, 9);
    run.Pause();
    // Compared with a tolerance because the speed is a float reached in several steps. Nine
    // presses are more than the way down to a half needs, and at that limit Slower is gone from
    // the entries.
    EXPECT_NEAR(GCS::currentSpeedRun, 0.5, 1e-4);
    EXPECT_THAT(run.Entries(), ElementsAre("Continue", "Faster", "Settings", "Quit"));
}

TEST(PauseMenu, NothingPressedInItIsJudged) {
    PausedLevel run("1-1");
    // Closes the menu that the fixture opened, since the player can only begin in a running level.
    run.Tap(Key::Escape);
    TestPlayer player(run.game);
    player.Begin();
    ASSERT_TRUE(player.PlayTo(3));

    // A click near the top right corner of the 1280 by 720 screen opens the menu in the middle of
    // play. It must not count as a tap either.
    run.game.Click({1240, 40});
    run.Settle();
    ASSERT_TRUE(run.controller().paused);
    run.Click("pauseMenu.settings");
    run.Tap(Key::Down);
    run.Tap(Key::Space);
    run.Tap(Key::Escape);
    run.game.ClickText("Continue");
    // Play does not resume in the frame of the click, so the journey steps until the controller is
    // running again before it goes on tapping.
    ASSERT_TRUE(run.game.StepUntil([&] { return !run.controller().paused; }));
    EXPECT_FALSE(run.Shows("pauseMenu.title"));

    ASSERT_TRUE(player.PlayTo(6));
    // Playing to floor 3 gives three judgements and going on to floor 6 three more. A press in the
    // menu that reached the game would make the list longer or add a judgement other than Perfect.
    EXPECT_THAT(run.controller().mistakesManager->hitMargins,
                testing::AllOf(testing::SizeIs(6), Each(HitMargin::Perfect)));
}

TEST(PauseMenu, AVolumeChangeIsHeardAtOnceAndSavedOnClosing) {
    PausedLevel run("1-1");
    float peak = 0;
    // Keeps the loudest sample heard since peak was last set to 0. It refers to the local
    // variable, which is declared before anything can sound.
    run.game.device().onSound = [&](std::span<const float> samples) {
        peak = std::max(peak, std::ranges::max(samples));
    };
    const auto peakOfPress = [&](Key key) {
        // Lets earlier sounds die away before the peak is cleared, so that the result belongs to
        // this press alone. The second wait lets the sound play out.
        run.Settle();
        peak = 0;
        run.Tap(key);
        run.Settle();
        return peak;
    };
    run.Click("pauseMenu.settings");
    const float loudest = peakOfPress(Key::Right);
    EXPECT_EQ(scrController::volume, 10);
    ASSERT_GT(loudest, 0.01f);
    run.Tap(Key::Left, 5);
    run.Tap(Key::Down);
    // Down leaves the volume row and Up comes back, which sounds without changing the volume. At 5
    // of 10 the peak is a quarter, not a half, because loudness follows the square of the setting:
    // 0.5 * 0.5 = 0.25. The tolerance is 2% of the loudest peak.
    EXPECT_NEAR(peakOfPress(Key::Up), loudest / 4, loudest / 50);

    // Coming back to the page must not forget that there is something to save.
    run.Tap(Key::Escape);
    run.Click("pauseMenu.settings");
    // The first Escape leaves the settings page, the second closes the menu.
    run.Tap(Key::Escape, 2);
    EXPECT_FALSE(run.controller().paused);
    // Overwrites the value in memory, so that the 5 read after loading can only have come from the
    // disk.
    Persistence::SetGlobalVolume(0);
    Persistence::Load();
    EXPECT_EQ(Persistence::GetGlobalVolume(), 5);
}

TEST(PauseMenu, AtEitherEndOfTheVolumeAPressOnlySounds) {
    PausedLevel run("1-1");
    float peak = 0;
    run.game.device().onSound = [&](std::span<const float> samples) {
        peak = std::max(peak, std::ranges::max(samples));
    };
    run.Click("pauseMenu.settings");
    const PauseArrowButton& row = run.Row(Setting::Volume);
    // How far the arrow on that side swells after the press.
    const auto swellOfPress = [&](Key key) {
        run.Settle();
        peak = 0;
        // Takes the arrow that the key stands for, so a press to the right is measured on the
        // right arrow.
        const SceneObject& arrow = look::IconOf(key == Key::Left ? *row.leftArrow : *row.rightArrow).object();
        run.game.Tap(key);
        float largest = arrow.localScale().x;
        // The swelling is short, so every one of 30 frames is looked at and the largest scale
        // kept. A result of 1 means that the arrow kept its size throughout.
        for (int frame = 0; frame < 30; ++frame) {
            run.game.Step();
            largest = std::max(largest, arrow.localScale().x);
        }
        return largest;
    };

    // Ten presses reach the top from any volume between 0 and 10, so the test does not depend on
    // the starting value.
    run.Tap(Key::Right, 10);
    ASSERT_EQ(scrController::volume, 10);
    EXPECT_FLOAT_EQ(swellOfPress(Key::Right), 1);
    EXPECT_EQ(scrController::volume, 10);
    // Still the peak of the press at the top, because the helper clears it before each press that
    // it measures.
    EXPECT_GT(peak, 0.01f) << "the press still sounds";
    EXPECT_GT(swellOfPress(Key::Left), 1.1f);
    EXPECT_EQ(scrController::volume, 9);

    // The measured press to the left has already gone from 10 to 9, so nine more arrive exactly at
    // 0.
    run.Tap(Key::Left, 9);
    ASSERT_EQ(scrController::volume, 0);
    EXPECT_FLOAT_EQ(swellOfPress(Key::Left), 1);
    EXPECT_EQ(scrController::volume, 0);
}

// Whichever language the game speaks, each language's own name is set in that language's font, and looks about as
// large as the row's label.
TEST(PauseMenu, EachLanguageIsNamedInItsOwnFont) {
    PausedLevel run("1-1");
    const auto apparentSize = [](const ui::Text& text) {
        // Fonts draw the same nominal size at different heights. The font's own correction is
        // multiplied in, so that sizes from two fonts can be compared.
        return static_cast<float>(text.bestFitMaxSize) * text.font->description().sizeCorrection;
    };
    const auto lookAtEveryName = [&] {
        run.Click("pauseMenu.settings");
        const PauseArrowButton& row = run.Row(Setting::Language);
        const float labelSize = apparentSize(*row.label);
        const auto& languages = JXString::AvailableLanguages;
        const auto speaking =
            static_cast<size_t>(std::ranges::find(languages, JXString::language()) - languages.begin());
        // Starts one past the language spoken and takes as many steps as there are languages. The
        // last step wraps round to the start: with four languages and the second spoken, the
        // indices are 2, 3, 0, 1.
        for (size_t step = 1; step <= languages.size(); ++step) {
            const std::string name = run.Step(Setting::Language, 1);
            const SystemLanguage shown = languages[(speaking + step) % languages.size()];
            SCOPED_TRACE(fmt::format("{} while speaking {}", EnumName(shown), EnumName(JXString::language())));
            EXPECT_EQ(name, JXString::GetInLanguage("pauseMenu.settings.myLanguage", shown));
            // The value's font must follow the language shown, while the label keeps the font of
            // the language spoken. The sizes may differ by 8%.
            EXPECT_EQ(row.valueLabel->font, JXString::GetFontDataForLanguage(shown).font);
            EXPECT_NEAR(apparentSize(*row.valueLabel), labelSize, labelSize * 0.08f);
            const auto visible = run.game.FindText(name);
            ASSERT_TRUE(visible);
            EXPECT_TRUE(visible->fits);
        }
    };

    lookAtEveryName();
    // The round ended on the language spoken, so one step back shows the one before it, Japanese.
    // Return takes it and restarts the level, hence the new pause.
    run.Step(Setting::Language, -1);
    run.Tap(Key::Return);
    run.Pause();
    ASSERT_EQ(JXString::language(), SystemLanguage::Japanese);
    lookAtEveryName();
}

// The parameter is the build that the level is opened in, so the same rows are worked on phone and
// desktop.
class PauseMenuInBuild : public testing::TestWithParam<Build> {};

TEST_P(PauseMenuInBuild, EveryRowTakesEffectByMouse) {
    PausedLevel run("1-1", GetParam());
    run.Click("pauseMenu.settings");
    for (const VisibleText& text : run.game.Texts()) EXPECT_TRUE(text.fits) << text.text;

    // The row shows the new resolution at once, but the screen keeps 1280 by 720 until the apply
    // button is clicked.
    EXPECT_EQ(run.Step(Setting::Resolution, -1), "960x540 60hz");
    EXPECT_EQ(Screen::size(), IVec2(1280, 720));
    run.Click(*run.menu().applyButton);
    run.game.Step();
    EXPECT_EQ(Screen::size(), IVec2(960, 540));
    EXPECT_EQ(run.Step(Setting::Fullscreen, 1), "On");
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(run.Step(Setting::MobileResolution, -2), "90%");
    // The share is taken of 1280 by 720: 1280 * 0.9 = 1152 and 720 * 0.9 = 648. Taken of the 960
    // by 540 applied before, it would be 864 by 486.
    EXPECT_EQ(Screen::size(), IVec2(1152, 648));

    EXPECT_EQ(run.Step(Setting::Vsync, -1), "Off");
    EXPECT_FALSE(Screen::vsync());
    EXPECT_EQ(run.Step(Setting::TargetFramerate, 1), "120fps");
    EXPECT_EQ(Screen::targetFrameRate(), 120);
    EXPECT_EQ(run.Step(Setting::TargetFramerate, 5), "No limit");
    EXPECT_EQ(run.Step(Setting::Vibration, 1), "On");
    EXPECT_TRUE(GCS::d_vibrate);
    EXPECT_EQ(run.Step(Setting::PerfectsOnlyMode, 1), "On");
    // Checks both the value that play uses and the one that is saved, since they are kept apart.
    EXPECT_TRUE(GCS::perfectOnlyMode && Persistence::GetPerfectsOnlyMode());
    EXPECT_EQ(run.Step(Setting::VisualOffset, -2), "-20ms");
    EXPECT_EQ(scrConductor::visualOffset, -20);
    EXPECT_EQ(run.Step(Setting::VisualEffects, 1), "Minimum");
    EXPECT_EQ(Persistence::GetVisualEffects(), VisualEffects::Minimum);
}

INSTANTIATE_TEST_SUITE_P(Builds, PauseMenuInBuild, testing::Values(Build::Phone, Build::Desktop));

TEST(PauseMenu, TheInputOffsetStepsFinelyStopsAtASecondAndResets) {
    PausedLevel run("1-1");
    run.Click("pauseMenu.settings");
    // A reference, so it follows every change of the preset, while the next line keeps a copy of
    // the starting value.
    const int& offset = Calibration::currentPreset.inputOffset;
    const int standard = offset;
    // Selects the row without moving it. The reset is not offered while the offset is still the
    // standard one.
    run.Step(Setting::InputOffset, 0);
    EXPECT_FALSE(run.Shows("pauseMenu.settings.resetOffset"));
    // Shift together with the arrow key moves by a single millisecond.
    run.game.Tap(Key::LeftShift, Key::Right);
    EXPECT_EQ(offset, standard + 1);
    // Without Shift the steps are coarser. At one millisecond each, 110 presses would add only 110
    // and could not reach the limit of 1000.
    run.Tap(Key::Right, 110);
    EXPECT_EQ(offset, 1000);
    run.Click("pauseMenu.settings.resetOffset");
    EXPECT_EQ(offset, standard);
}

TEST(PauseMenu, ANewQualityOrLanguageStartsTheLevelOver) {
    PausedLevel run("1-2");
    // The handle turns false when its controller is destroyed, which shows that the level was
    // really loaded anew and not merely resumed.
    Handle<scrController> before = scrController::instance;
    run.Click("pauseMenu.settings");
    EXPECT_EQ(run.Step(Setting::VisualQuality, 1), "Low");
    run.Tap(Key::Escape, 2);
    run.Pause();
    EXPECT_FALSE(before);

    before = scrController::instance;
    run.Click("pauseMenu.settings");
    run.Step(Setting::Language, 1);
    // Stepping changes only what the row shows. The game goes on speaking English until Return is
    // pressed.
    EXPECT_EQ(JXString::language(), SystemLanguage::English);
    run.Tap(Key::Return);
    run.Settle();
    EXPECT_FALSE(before);
    EXPECT_EQ(JXString::language(), SystemLanguage::Spanish);
    EXPECT_EQ(run.game.scene(), "1-2");
    EXPECT_TRUE(run.Shows("status.tapToBegin"));
    EXPECT_EQ(Time::scale(), 1);
}

// A player who steps past a script they cannot read, and leaves without a press, must find their own language at
// the next start: here its first words, in a process of its own, which knows only what reached the disk.
class LanguageStep : public testing::TestWithParam<bool> {};

// Both cases step to Spanish. One presses Return and must start in Spanish next time, the other
// leaves with Escape and must start in English.
TEST_P(LanguageStep, GreetsTheNextStartOnlyOncePressed) {
    const bool pressed = GetParam();
    PausedLevel run("1-1");
    run.Click("pauseMenu.settings");
    ASSERT_EQ(run.Step(Setting::Language, 1), "Español");
    if (pressed) {
        run.Tap(Key::Return);
        run.Settle();
    } else {
        run.Tap(Key::Escape, 2);
        EXPECT_FALSE(run.controller().paused);
    }
    const SystemLanguage chosen = pressed ? SystemLanguage::Spanish : SystemLanguage::English;
    EXPECT_EQ(JXString::language(), chosen);
    run.game.Quit();
    // Reads the save again after quitting, so that the language compared is the one on the disk.
    Persistence::Load();
    EXPECT_EQ(Persistence::GetLanguage(), EnumName(chosen));

    // The second program steps 120 frames and then lists its texts, from which its language can be
    // told.
    const test::Outcome again =
        test::RunProgram({test::ProgramPath("twofold-drive"), "--scene", "scnMobileMenu"}, "step 120\ntexts\n");
    ASSERT_EQ(again.status, 0) << again.errors;
    const SystemLanguage other = pressed ? SystemLanguage::English : SystemLanguage::Spanish;
    EXPECT_THAT(again.output, testing::HasSubstr(JXString::GetInLanguage("intro.tap", chosen)));
    // Rules out that both greetings are on screen.
    EXPECT_THAT(again.output, testing::Not(testing::HasSubstr(JXString::GetInLanguage("intro.tap", other))));
}

INSTANTIATE_TEST_SUITE_P(PauseMenu, LanguageStep, testing::Bool(),
                         [](const auto& step) { return step.param ? "Pressed" : "LeftWithoutAPress"; });

TEST(PauseMenu, ErasingTakesThreePressesInARowAndFingersReachItOnAPhone) {
    PausedLevel run("1-1");
    GCNS::sceneLevelSelect = "1-2";
    run.game.device().machineInfo.isPhone = true;
    run.Tap(Key::Escape);
    // The machine became a phone after the level was loaded, so the scene is started again for the
    // menu to be built for one.
    KRVBase::RestartScene();
    run.Pause();
    // Gives the save something to lose, so that erasing shows as a fall from 1 to 0.
    Persistence::SetPercentCompletion(0, 1);

    run.Touch(*run.menu().buttons.at(PauseMenu::Action::Settings));
    EXPECT_FALSE(run.Shows("pauseMenu.settings.vsync"));
    EXPECT_FALSE(run.Shows("pauseMenu.settings.clearData"));
    // The erase row lies outside the visible part of the page. Up selects it and brings it to
    // where a finger can reach it.
    run.Tap(Key::Up);
    run.Settle();
    const PauseArrowButton& erase = run.Row(Setting::ClearData);
    run.Touch(erase);
    run.Touch(erase);
    EXPECT_TRUE(run.Shows("pauseMenu.settings.clearData1Left"));

    // Touching another row starts the count again. The next touch on the erase row merely selects
    // it, so three touches make two presses and the completion stays at 1. The fourth touch is the
    // third press and erases.
    run.Touch(run.Row(Setting::PerfectsOnlyMode));
    for (int touch = 0; touch < 3; ++touch) run.Touch(erase);
    EXPECT_EQ(Persistence::GetPercentCompletion(0), 1);
    run.Touch(erase);
    EXPECT_EQ(Persistence::GetPercentCompletion(0), 0);
    EXPECT_EQ(run.game.scene(), "1-2");
}

TEST(PauseMenu, InACustomWorldItLeadsToTheNextPartAndEffectsStillToggleBothWays) {
    const auto level = [](const std::string& name, std::string_view song) {
        // The doubled braces are how fmt writes a single one. Only the song differs between the
        // files, which tells the parts apart later.
        return test::WriteFile(
            name, fmt::format(R"({{"pathData": "RRRR", "actions": [], "settings": {{"song": "{}"}}}})", song));
    };
    // Written before the world is loaded, so that the main level is found together with a part
    // beside it. The world opens on this part, and the main level comes last.
    level("sub1.korvan", "Lesson");
    PausedLevel run("1-1");
    scrController::LoadCustomWorld(level("main.korvan", "Finale"));
    run.Pause();
    EXPECT_THAT(run.Entries(), ElementsAre("Continue", "Next", "Settings", "Edit level", "Quit"));

    run.Click("pauseMenu.settings");
    EXPECT_EQ(run.Step(Setting::VisualEffects, 1), "Minimum");
    // Another step in the same direction leads back to Full, so the right arrow alone reaches both
    // values.
    EXPECT_EQ(run.Step(Setting::VisualEffects, 1), "Full");
    run.Tap(Key::Escape);
    run.game.ClickText("Next");
    // The menu already names the part chosen before that part has loaded. The caption of the
    // controller is compared after the change.
    EXPECT_THAT(run.menu().subtitle->text, testing::HasSubstr("Finale"));
    run.Pause();
    EXPECT_THAT(run.controller().caption, testing::HasSubstr("Finale"));
    EXPECT_THAT(run.Entries(), ElementsAre("Continue", "Previous", "Settings", "Edit level", "Quit"));
}

TEST(PauseMenu, StandsOnABlurredStillOfTheLevel) {
    PausedLevel run("1-1");
    const Image still = run.menu().background->texture->ReadPixels();
    // The still keeps the shape of the screen at a smaller size: 1280 * 0.275 = 352 and 720 *
    // 0.275 = 198.
    EXPECT_EQ(still.size(), IVec2(352, 198));
    // The track runs to the right from the middle, under an empty sky.
    EXPECT_GT(still.at(300, 99).g, 2 * still.at(176, 30).g);
}

}  // namespace
}  // namespace twofold
