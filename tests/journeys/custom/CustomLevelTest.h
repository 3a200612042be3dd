// Writes small level files and plays them in the whole game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "platform/scene/Stage.h"
#include "support/TestSupport.h"

namespace twofold::test {

// Written with single quotes in place of double ones.
struct LevelText {
    std::string path = "RRRRRRRR";
    std::string settings = {};
    std::vector<std::string> actions = {};
};

inline std::string Action(int floor, std::string_view type, std::string_view properties = {}) {
    return fmt::format("{{'floor': {}, 'eventType': '{}', {}}}", floor, type, properties);
}

// At 120 beats a minute unless the settings say otherwise.
inline std::filesystem::path WriteLevel(const LevelText& level,
                                        const std::filesystem::path& name = "level/main.korvan") {
    std::string text =
        fmt::format("{{'pathData': '{}', 'settings': {{'version': 2, 'bpm': 120, {}}}, 'actions': [{}]}}", level.path,
                    level.settings, fmt::join(level.actions, ", "));
    std::ranges::replace(text, '\'', '"');
    return WriteFile(name, text);
}

inline void WritePicture(const std::filesystem::path& name, IVec2 size, Color color) {
    WriteFile(name, Image(size, Pixel::FromColor(color)).EncodePng());
}

class CustomLevelTest : public ::testing::Test {
protected:
    CustomLevelTest() { game.Step(5); }

    static CustomLevel& level() { return KRVBase::customLevel(); }
    static scrController& controller() { return KRVBase::controller(); }
    static scrCamera& camera() { return *controller().camy; }
    static scrFloor& floor(int number) { return *CustomLevel::floors().at(number); }

    // Runs `leave`, which sets off for another scene, and waits until that one is there.
    void Travel(const std::function<void()>& leave) {
        const Handle<scrController> before = Singletons::controller;
        leave();
        ASSERT_TRUE(game.StepUntil([&] { return !before && !game.scene().empty(); }));
    }

    // Standalone, up to the prompt for the first press.
    void Open(const std::filesystem::path& file) {
        Travel([&] { scrController::LoadCustomLevel(file); });
        player.WaitForPrompt();
    }

    void Start(const LevelText& text) {
        Open(WriteLevel(text));
        player.Begin();
    }

    // As the editor opens a file.
    static void Edit(const std::filesystem::path& file) {
        ASSERT_TRUE(level().LoadLevel(file));
        level().SetupConductorWithLevelData();
        level().ResetScene();
    }

    void WaitFor(PlayState state) {
        ASSERT_TRUE(game.StepUntil([state] { return controller().CheckStateIs(state); }, 30));
    }

    // Lets the run be lost, and presses for another.
    void FailAndRetry() {
        WaitFor(PlayState::Fail2);
        game.StepSeconds(1);
        player.Press();
        player.WaitForPrompt();
    }

    // Presses on from the results of a won level.
    void LeaveResults() {
        WaitFor(PlayState::Won);
        game.StepSeconds(2);
        Travel([this] { player.Press(); });
    }

    Driver game{{.scene = std::string(GCNS::sceneEditor)}, {.size = {640, 360}}};
    TestPlayer player{game};
};

}  // namespace twofold::test
