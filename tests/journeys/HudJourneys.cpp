// What the HUD shows during a run, and the way from one scene to the next.
#include <cstdlib>

#include <gmock/gmock.h>

#include "audio/calibration/Calibration.h"
#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "effects/screen/scrFlash.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "gameplay/hud/scrDebugHUDMessage.h"
#include "gameplay/hud/scrHitText.h"
#include "gameplay/hud/scrHitTextMesh.h"
#include "gameplay/hud/scrUIController.h"
#include "gameplay/results/scrMistakesManager.h"
#include "levels/scrLevelMaker.h"
#include "platform/render/Camera.h"
#include "platform/scene/Stage.h"
#include "platform/text/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

// The tests step in whole frames, so a change on screen can be timed no more finely than this.
constexpr double FRAME_SECONDS = 1.0 / 60;

// Starts in 1-X and lets a second pass before each test. The helpers ask KRVBase anew on every
// call, so they keep working after a scene change has replaced the controllers.
class Hud : public testing::Test {
protected:
    Hud() { game.StepSeconds(1); }

    static scrUIController& hud() { return KRVBase::uicontroller(); }
    static scrController& controller() { return KRVBase::controller(); }
    static bool covered() { return hud().transitionPanel->object().active(); }
    // The wipe panel's rectangle in screen pixels, from which a test reads how far the wipe has
    // come and from which side.
    static Rect cover() { return hud().transitionPanel->box().ScreenRect(); }

    Driver game{{.scene = "1-X"}};
    // Holds on to the game, so it must be declared after it.
    TestPlayer player{game};
};

TEST_F(Hud, TheCountdownChangesAsEachTickIsHeard) {
    constexpr double LATENCY_SECONDS = 0.2;
    // The offset is in milliseconds and is set before the run begins. The countdown has to wait
    // for it, as the player hears each tick that much late.
    Calibration::currentPreset.inputOffset = 200;
    player.Begin();
    const scrConductor& conductor = KRVBase::conductor();
    const std::string& text = hud().txtCountdown->text;
    EXPECT_EQ(text, "Get ready");
    EXPECT_EQ(hud().txtPressToStart->text, "");

    for (int tick = 0; const std::string word : {"3", "2", "1", "Go!"}) {
        ASSERT_TRUE(game.StepUntil([&] { return text == word; })) << word;
        const double heard = conductor.GetCountdownTime(tick++) + LATENCY_SECONDS;
        // StepUntil stops at the first frame that shows the word, so the word may be up to one
        // frame late but never early. The check is centred on half a frame with half a frame to
        // either side, which allows just that range.
        EXPECT_NEAR(conductor.dspTime() - heard, FRAME_SECONDS / 2, FRAME_SECONDS / 2 + 1e-4) << word;
    }
    const double shownAt = conductor.dspTime();
    ASSERT_TRUE(game.StepUntil([&] { return text.empty(); }));
    // The last word stays for one beat.
    EXPECT_NEAR(conductor.dspTime() - shownAt, conductor.crotchet, 2 * FRAME_SECONDS);
}

TEST_F(Hud, AFailTellsHowFarTheRunWentAndWhetherThatIsARecord) {
    // Plays up to the floor and then stops tapping, which loses the run. It returns the percentage
    // the HUD should show, counting the floor itself and rounding down: floor 12 of 40 would give
    // 13 * 100 / 40 = 32. The signed type matches std::ssize.
    const auto failAt = [&](int floor) {
        player.Begin();
        EXPECT_TRUE(player.PlayTo(floor));
        EXPECT_TRUE(game.StepUntil([] { return controller().CheckStateIs(PlayState::Fail2); }));
        return std::to_string(std::ptrdiff_t{floor + 1} * 100 / std::ssize(KRVBase::lm().listFloors));
    };
    const std::string far = failAt(12);
    EXPECT_TRUE(game.FindText("New best: " + far + "%"));
    player.Press();
    // A shorter second run must not count as a record, so the other wording appears.
    const std::string near = failAt(4);
    EXPECT_TRUE(game.FindText(near + "% of the way"));
}

TEST_F(Hud, AHitTextLeansByItsErrorAndIsFreeAgainAfterItsTime) {
    controller().ShowHitText(HitMargin::Perfect, {0, 1, 0}, 0.1f);
    controller().ShowHitText(HitMargin::VeryLate, {0, 2, 0}, 0.1f);
    game.StepSeconds(1.1);
    const std::vector<scrHitTextMesh*> shown = Stage::Get().FindAll<scrHitTextMesh>();
    ASSERT_EQ(shown.size(), 2u);
    for (const scrHitTextMesh* text : shown) {
        // Told apart by margin, so the order in which FindAll returns them does not matter. Only
        // the imperfect hit leans.
        EXPECT_NEAR(text->transform().rotation(), text->hitMargin == HitMargin::Perfect ? 0 : 1.6, 0.05);
    }
    game.StepSeconds(0.2);
    // At 1.1 seconds both were still counted as shown; by 1.3 both must be dead, which makes them
    // free for the next hit.
    EXPECT_TRUE(shown[0]->dead && shown[1]->dead);

    controller().ShowHitText(HitMargin::Perfect, {0, 1, 0}, 0);
    EXPECT_TRUE(game.FindText("Perfect"));
}

TEST_F(Hud, BothKindsOfHitTextCanBeKeptOnScreen) {
    controller().forceHitTextOnScreen = true;
    ui::Box& label = ui::Canvas::CreateInWorld("Canvas", {200, 50}).box().CreateChild("Text");
    label.Add<ui::Text>();
    HitText& inInterface = label.Add<scrHitText>();
    HitText& inWorld = controller().hitTextTemplate.Instantiate().Require<scrHitTextMesh>();

    // One text lives on a canvas and the other in the world, but both must obey the same switch
    // through the shared HitText interface.
    for (HitText* text : {&inInterface, &inWorld}) {
        text->Init(HitMargin::TooLate);
        text->Show({100, 0, 0}, 0);
        game.Step(30);
        // The orthographic size is half the height of the view in world units, and 360 is half its
        // height in pixels. At a size of 5 a unit is 72 pixels, so a text asked for far to the
        // right must stop one unit inside the edge, at 1208.
        const float pixelsPerUnit = 360 / Camera::Main()->orthographicSize;
        EXPECT_NEAR(game.FindText("Too late").value().centre.x, 1280 - pixelsPerUnit, 2);
        game.StepSeconds(1);
        // The first text must be gone before the second shows the same words, or FindText could
        // find the wrong one.
        EXPECT_FALSE(game.FindText("Too late"));
    }
}

TEST_F(Hud, SwitchesHideTheTextsAndOnlyDebugModeShowsMessages) {
    const std::string caption = controller().caption;
    const std::string prompt = hud().txtPressToStart->text;
    // Logged while debug mode is off, so it stays hidden at first and appears once the mode is
    // switched on below.
    scrDebugHUDMessage::LogBool(true, "Probe");
    GCS::d_dontShowTitles = true;
    game.Step();
    EXPECT_FALSE(game.FindText(caption) || game.FindText("Probe on"));
    // Hiding the titles takes away the caption but leaves the prompt; only the no-HUD switch
    // removes that too.
    EXPECT_TRUE(game.FindText(prompt));

    JXC::setNoHud(true);
    JXC::setDebug(true);
    game.Step();
    EXPECT_FALSE(game.FindText(prompt));
    // Debug messages are exempt from the no-HUD switch.
    EXPECT_TRUE(game.FindText("Probe on"));
    game.Step(50);
    EXPECT_FALSE(game.FindText("Probe on"));
}

TEST_F(Hud, AWipeRunsOnIntoTheNextSceneAndASecondOneIsDropped) {
    // With game time stopped, the wipe can only finish if it runs on unscaled time.
    Time::SetScale(0);
    GCS::sceneToLoad = "1-1";
    hud().WipeToBlack(WipeDirection::StartsFromRight);
    game.Step(9);
    EXPECT_EQ(cover().max.x, 1280);
    // After 9 frames the panel reaches from the right edge to about the middle, so the wipe is
    // half done.
    EXPECT_NEAR(cover().min.x, 640, 20);
    GCS::sceneToLoad = "1-2";
    // This wipe comes while the first is running and is dropped, so its callback would fail the
    // test. The changed scene name still counts, because it is read only when the first wipe has
    // covered the screen: 1-2 is loaded, not 1-1.
    hud().WipeToBlack(WipeDirection::StartsFromLeft, [] { ADD_FAILURE(); });

    ASSERT_TRUE(game.StepUntil([&] { return game.scene() == "1-2" && cover().width() < 640; }));
    // The panel now leaves at the left edge, carrying on in the direction in which it came.
    EXPECT_EQ(cover().min.x, 0);
    // Escape must not pause while the panel still covers part of the screen.
    game.Tap(Key::Escape);
    EXPECT_FALSE(controller().paused);
    ASSERT_TRUE(game.StepUntil([] { return !covered(); }, 0.3));
    // The loading scene stays loaded beneath, but its text must not turn up later over the running
    // level.
    EXPECT_THAT(Stage::Get().loadedScenes(), testing::ElementsAre("scnLoading", "1-2"));
    EXPECT_EQ(Stage::Get().activeScene(), "1-2");
    game.StepSeconds(2);
    EXPECT_FALSE(game.FindText("Loading"));
}

TEST_F(Hud, AFlashCoversTheViewAndFadesOnGameTime) {
    const auto corner = [&] { return game.Screenshot().at(2, 2).ToColor(); };
    const Color plain = corner();
    // With a duration of 0 the end colour applies at once.
    scrFlash::FlashEx(Colors::Clear, Colors::Green, 0);
    EXPECT_EQ(corner(), Colors::Green);

    scrFlash::Flash(Colors::White);
    game.StepSeconds(0.2);
    EXPECT_NEAR(scrFlash::currentColor().a, 0.5, 0.01);
    Time::SetScale(0);
    game.StepSeconds(1);
    // A second with game time stopped must leave the fade where it was.
    EXPECT_NEAR(scrFlash::currentColor().a, 0.5, 0.01);
    Time::SetScale(1);
    game.StepSeconds(0.25);
    EXPECT_EQ(corner(), plain);

    scrFlash::OnDamage();
    EXPECT_EQ(scrFlash::currentColor(), Color(0.5f, 0, 0, 0.25f));
}

// On a straight run at speed the word of each floor stands beside that of the next, one floor's spacing apart.
class HitWords : public testing::TestWithParam<SystemLanguage> {
protected:
    // The language is set before the scene is loaded again, so that its texts are built in it. The
    // level goes through a file, as a player's own would. A constructor cannot use ASSERT, which
    // returns from the function, so a failure here does not stop the test.
    HitWords() {
        JXString::ChangeLanguage(GetParam());
        Stage::Get().LoadScene("1-1");
        game.Step();
        game.Play(test::WriteFile("straight.korvan", R"({"pathData": "RRRRRRRRRRRRRRRR",
            "settings": {"version": 2, "bpm": 240}, "actions": []})"));
        EXPECT_TRUE(game.StepUntil([&] { return game.scene() == "scnEditor"; }));
    }

    // Between the words that are showing, in world units; they stand in one row.
    static float NarrowestGap() {
        std::vector<Rect> words;
        for (const WorldText* text : KRVBase::controller().hitTextContainer->GetAllBelow<WorldText>()) {
            words.push_back(text->textBounds());
        }
        // Sorted by left edge, each word need only be compared with the next. Overlapping words
        // give a negative gap, and fewer than two give infinity, which leaves the caller's minimum
        // as it was.
        std::ranges::sort(words, {}, [](const Rect& word) { return word.min.x; });
        float narrowest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 1; i < words.size(); ++i) {
            narrowest = std::min(narrowest, words[i].min.x - words[i - 1].max.x);
        }
        return narrowest;
    }

    Driver game{{.scene = "1-1"}};
    TestPlayer player{game};
};

TEST_P(HitWords, PerfectsStandClearOfEachOtherAndEnglishKeepsItsSize) {
    constexpr float CLEAR_UNITS = 0.15f;
    player.Begin();
    float narrowest = std::numeric_limits<float>::infinity();
    for (int floor = 0; floor < 10; ++floor) {
        player.TapNextFloor();
        // The newest word swells as it appears.
        for (int frame = 0; frame < 10; ++frame) {
            game.Step();
            narrowest = std::min(narrowest, NarrowestGap());
        }
        if (const char* folder = std::getenv("TWOFOLD_SCREENSHOTS"); folder && floor == 6) {
            game.SaveScreenshot(fmt::format("{}/{}, straight run.png", folder, EnumName(GetParam())));
        }
    }
    // The gap is only meaningful if each word was the one for Perfect, as other judgements have
    // words of other widths.
    EXPECT_THAT(KRVBase::controller().mistakesManager->hitMargins, testing::Each(HitMargin::Perfect));
    EXPECT_GT(narrowest, CLEAR_UNITS);

    if (GetParam() != SystemLanguage::English) return;
    game.StepSeconds(0.5);
    for (const scrHitTextMesh* word : Stage::Get().FindAll<scrHitTextMesh>()) {
        // English must fit by its own width, without being scaled down. The half second before
        // lets the newest word finish swelling.
        EXPECT_FLOAT_EQ(word->transform().localScale().x, word->startingSize);
    }
}

TEST(HitWord, APhraseTooLongForTheFloorSpacingTakesTwoLinesAndNoWordIsSplit) {
    Driver game({.scene = "1-1"});
    JXString::ChangeLanguage(SystemLanguage::Russian);
    Stage::Get().LoadScene("1-1");
    game.StepSeconds(1);
    KRVBase::controller().ShowHitText(HitMargin::LatePerfect, {0, 1, 0}, 0);
    game.StepSeconds(0.5);
    const std::vector<scrHitTextMesh*> texts = Stage::Get().FindAll<scrHitTextMesh>();
    // FindAll also returns texts that are not in use; the one that is not dead is the one just
    // shown.
    const scrHitTextMesh& shown = **std::ranges::find_if(texts, [](const auto* text) { return !text->dead; });
    EXPECT_EQ(shown.object().Require<WorldText>().layout().lines.size(), 2u);
    // The phrase must be broken into lines at full size rather than shrunk to fit.
    EXPECT_FLOAT_EQ(shown.transform().localScale().x, shown.startingSize);
    for (const VisibleText& text : game.Texts()) EXPECT_TRUE(text.fits) << text.text;
}

// The empty prefix leaves the tests named by language alone.
INSTANTIATE_TEST_SUITE_P(, HitWords, testing::ValuesIn(JXString::AvailableLanguages),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

TEST(LoadingScene, ShowsItselfAfterASecondAndSavesOnQuitWithoutAController) {
    Driver game({.scene = "scnLoading"});
    game.StepSeconds(0.9);
    EXPECT_FALSE(game.FindText("Loading"));
    game.StepSeconds(0.2);
    EXPECT_TRUE(game.FindText("Loading"));

    // An unusual number, so that finding it in the save file shows that quitting wrote it.
    Persistence::SetWorldAttempts(0, 31337);
    game.Quit();
    EXPECT_THAT(test::ReadFile(PrefsJson::GetSavefilePath()), testing::HasSubstr("31337"));
}

}  // namespace
}  // namespace twofold
