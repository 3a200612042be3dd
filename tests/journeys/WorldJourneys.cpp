// Every built-in level can be won with real presses.
#include <gtest/gtest.h>

#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "levels/worlds/World.h"
#include "platform/sound/AudioSource.h"
#include "scenes/level/LevelScene.h"

namespace twofold {
namespace {

class EveryLevel : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, IsWonThroughARestartAtEachCheckpoint) {
    Driver game({.scene = GetParam()});
    TestPlayer player(game);
    player.Begin();
    for (const int checkpoint : World::LoadLevel(GetParam()).checkpoints) {
        ASSERT_TRUE(player.PlayTo(checkpoint + 1));
        ASSERT_TRUE(game.StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::Fail2); }));
        player.Press();
        player.Begin();
        ASSERT_EQ(KRVBase::controller().currentSeqID, checkpoint);
    }
    EXPECT_TRUE(player.PlayToEnd());
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, EveryLevel, testing::ValuesIn(BuiltInLevelNames()), [](const auto& level) {
    std::string name = level.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

class EveryBoss : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryBoss, IsWonAtItsSpeedTrialAim) {
    const float aim = std::max(GCNS::worldData(GetParam()).trialAim, 1.0f);
    GCS::speedTrialMode = true;
    GCS::currentSpeedRun = GCS::nextSpeedRun = aim;
    Driver game({.scene = std::string(GetParam()) + "-X"});
    TestPlayer player(game);
    player.Begin();
    EXPECT_FLOAT_EQ(KRVBase::conductor().song->pitch(), aim);
    EXPECT_TRUE(player.PlayToEnd());
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, EveryBoss, testing::ValuesIn(GCNS::allWorlds),
                         [](const auto& world) { return std::string(world.param); });

}  // namespace
}  // namespace twofold
