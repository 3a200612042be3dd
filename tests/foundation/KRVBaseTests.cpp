/*
 * Covers the base that scenes share: startup from the save file, level names, scene changes,
 * diagnostics and the constants asset. Startup tests put a save file, services or a build choice
 * in place first, because startup reads them when it runs. The later tests use a fake controller
 * for the level name and speed, and check that leaving a scene clears what belonged to it.
 */
#include <gmock/gmock.h>

#include "foundation/BuildSwitches.h"
#include "foundation/FakeController.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "foundation/Services.h"
#include "foundation/save/PrefsJson.h"
#include "foundation/util/Timer.h"
#include "platform/device/Screen.h"
#include "platform/render/Art.h"
#include "platform/scene/Stage.h"
#include "platform/sound/Mixer.h"
#include "platform/system/Files.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

struct Startup : test::EngineTest {
    Startup() : EngineTest({.size = {800, 300}}) {}
};

// Services takes ownership of the instances, so the results are static and can be read without a
// pointer to them. A volume of -1 means that none was set, which 0 could not express.
struct Recorder final : PlayService, ChatPresenceService {
    void SetVolume(int tenths) override { volume = tenths; }
    void CreatePresenceObject() override { ++presences; }

    static inline int volume = -1;
    static inline int presences = 0;
};

TEST_F(Startup, AppliesTheSaveOnce) {
    Files::Write(PrefsJson::GetSavefilePath(),
                 R"({"version":64,"globalVolume":3,"perfectsOnlyMode":true,"vSyncKey":0})");
    Services::play = std::make_unique<Recorder>();
    Services::chatPresence = std::make_unique<Recorder>();

    KRVBase::Startup();
    Step(2);
    EXPECT_EQ(Recorder::volume, 3);
    // The default build must leave the registered presence service alone. The lofi build below
    // does use it.
    EXPECT_EQ(Recorder::presences, 0);
    EXPECT_TRUE(GCS::perfectOnlyMode);
    EXPECT_FALSE(GCS::d_vibrate);
    EXPECT_FALSE(Screen::vsync());
    // The window started at 800 by 300, so this size is the work of startup.
    EXPECT_EQ(Screen::size(), IVec2(640, 360));

    // Changing a value that came from the save shows whether the second call applies the save
    // again: it would turn the flag back on.
    GCS::perfectOnlyMode = false;
    KRVBase::Startup();
    EXPECT_FALSE(GCS::perfectOnlyMode);
    EXPECT_EQ(test::TimesLogged("Version r64, (20"), 1);
}

TEST_F(Startup, TheLofiBuildHasItsOwnWindowMenuAndPresence) {
    BuildSwitches::Select(*BuildSwitches::ParseBuild("lofi"));
    Services::chatPresence = std::make_unique<Recorder>();
    // Startup serves as the scene's builder, so it runs during the load as it would for a real
    // first scene, after the build was chosen.
    Stage::Get().RegisterScene("scnIntro", KRVBase::Startup);
    KRVBase::GoToScene("scnIntro");
    Step(3);
    EXPECT_EQ(Screen::size(), IVec2(800, 400));
    EXPECT_EQ(GCNS::sceneLevelSelect, "scnNewIntro");
    EXPECT_EQ(Recorder::presences, 1);
}

using CommonBase = test::EngineTest;

TEST_F(CommonBase, StepsThroughTheLevelsOfAWorld) {
    test::FakeController& controller = test::FakeController::Create();
    struct Case {
        const char *level, *previous, *next;
        int number;
    };
    // The first and last levels of a world are their own neighbours. X follows the numbered
    // levels, so it is number 7 in world 1 after six others, but number 2 in S after just one.
    for (const Case& c : {Case{"1-1", "1-1", "1-2", 1},
                          {"1-6", "1-5", "1-X", 6},
                          {"1-X", "1-6", "1-X", 7},
                          {"XC-2", "XC-1", "XC-3", 2},
                          {"S-X", "S-1", "S-X", 2}}) {
        controller.level = c.level;
        EXPECT_EQ(KRVBase::GetLevelNumber(), c.number) << c.level;
        EXPECT_EQ(KRVBase::GetPreviousLevelName(), c.previous);
        EXPECT_EQ(KRVBase::GetNextLevelName(), c.next);
    }
    // A bad level part and an unknown world are told apart by the type of the exception.
    EXPECT_THROW(KRVBase::GetLevelNumber("1-y"), std::invalid_argument);
    EXPECT_THROW(KRVBase::GetLevelNumber("Q-X"), std::out_of_range);
}

TEST_F(CommonBase, LeavingForCalibrationUndoesAPauseAndForgetsTheScene) {
    Stage& stage = Stage::Get();
    for (const char* name : {"scnLoading", "1-1", "scnCalibration"}) stage.RegisterScene(name, [] {});
    stage.LoadScene("scnLoading");
    stage.LoadSceneAdditive("1-1");
    Step();
    // The scene added last gives the name, not the loading scene that is still underneath.
    EXPECT_EQ(KRVBase::sceneName(), "1-1");

    test::FakeController::Create().speed = 2;
    EXPECT_EQ(KRVBase::d_speed(), 2);
    // The timer belongs to an object that outlives the load, so destroying the old scene does not
    // stop it. It has to be cancelled by the departure itself, and the 20 steps below would let it
    // fire otherwise.
    SceneObject& survivor = SceneObject::Create("Survivor");
    survivor.KeepAcrossLoads();
    Timer::Add(
        survivor, [] { ADD_FAILURE() << "a tween outlived the scene change"; }, 0.1f, true);
    Time::SetScale(0);
    Mixer::Get().SetListenerPaused(true);
    GCS::currentSpeedRun = 1.4f;

    KRVBase::GoToCalibration();
    Step(20);
    EXPECT_EQ(KRVBase::sceneName(), "scnCalibration");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Mixer::Get().listenerPaused());
    EXPECT_EQ(GCS::currentSpeedRun, 1);
    // The controller went away with its scene and its slot must be empty, not dangling. The speed
    // then falls back to 1, whereas asking for the conductor throws.
    EXPECT_FALSE(Singletons::play);
    EXPECT_EQ(KRVBase::d_speed(), 1);
    EXPECT_ANY_THROW(KRVBase::conductor());
}

TEST(Diagnostics, SpeakOnlyInDevelopmentRunsAndNameTheirCaller) {
    Files::Write(PrefsJson::GetSavefilePath(), R"({"version":64})");
    PrefsJson::Load();
    EXPECT_EQ(test::TimesLogged("deserialized"), 0);
    // The second argument turns on development output. The same load that was silent before now
    // logs a line that begins with its caller.
    BuildSwitches::Select(Build::Phone, true);
    PrefsJson::Load();
    EXPECT_EQ(test::TimesLogged("PrefsJson.Load() -> JSON deserialized successfully."), 1);
}

TEST(Constants, TheShippedAssetIsComplete) {
    // Works on a copy, because the last entry of the colours is removed further down.
    JXConstants constants = JXConstants::data();
    // Grey is the fallback for a missing colour, so any entry equal to it would count as missing.
    for (const PlanetColor color : EnumValues<PlanetColor>()) EXPECT_NE(constants.GetPlanetColor(color), Colors::Grey);
    for (const std::string& art : {constants.sprite_star_empty, constants.sprite_star_half, constants.sprite_star_full,
                                   constants.sprite_defaultPortal}) {
        EXPECT_NO_THROW(Art::Get(art));
    }
    EXPECT_THAT(constants.keySequences.boothOn, testing::ElementsAre(Key::K, Key::Digit1, Key::N, Key::D, Key::Digit0));
    EXPECT_EQ(constants.keySequences.hiddenWorldOnPhoneMenu.size(), 16u);

    constants.planetColors.pop_back();
    // The expectation has to be in place before the call that logs the error.
    test::ExpectLoggedError("PlanetColor color not found Metal, returning gray.");
    EXPECT_EQ(constants.GetPlanetColor(PlanetColor::Metal), Colors::Grey);
}

}  // namespace
}  // namespace twofold
