// A fixture that plays a straight custom level at two floors a second.
#pragma once

#include <gmock/gmock.h>

#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "effects/scrVfxPlus.h"
#include "foundation/GCS.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "support/TestSupport.h"

namespace twofold::test {

class EffectsTest : public testing::Test {
protected:
    // Both are the insides of the file's lists. Returns at the prompt.
    void Load(std::string_view actions, std::string_view settings = {}, int floors = 40) {
        const std::string text =
            fmt::format(R"({{"pathData": "{}", "settings": {{"version": 2, "bpm": 120{}{}}}, "actions": [{}]}})",
                        std::string(floors - 1, 'R'), settings.empty() ? "" : ", ", settings, actions);
        const Handle<scrVfxPlus> before = scrVfxPlus::instance;
        game.StepSeconds(1);
        game.Play(WriteFile("level.korvan", text));
        ASSERT_TRUE(game.StepUntil([&] { return !before; }));
        player.WaitForPrompt();
    }

    // As after a failure beyond a checkpoint there.
    void RestartAt(int floor) {
        GCS::checkpointNum = floor;
        KRVBase::customLevel().ResetScene();
        KRVBase::customLevel().Play(floor);
        player.WaitForPrompt();
    }

    // Hands the scheduler an effect that no level file could make.
    template <typename Effect, typename... Args>
    static Effect& Schedule(float startTime, Args&&... args) {
        Effect& effect = Floor(1).object().Add<Effect>(std::forward<Args>(args)...);
        effect.startTime = startTime;
        scheduler().AddEffect(effect);
        return effect;
    }

    static scrFloor& Floor(int number) { return *CustomLevel::floors().at(number); }
    static float EntryTime(int floor) { return static_cast<float>(Floor(floor).entryTime); }
    static scrVfxPlus& scheduler() { return *scrVfxPlus::instance; }
    static scrCamera& camera() { return *scrCamera::instance; }

    Driver game{{.scene = "1-1"}};
    TestPlayer player{game};
};

inline Vec4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

MATCHER_P(IsAbout, expected, "") {
    return glm::distance(arg, expected) < 0.02f;
}

}  // namespace twofold::test
