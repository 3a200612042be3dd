// Every built-in level can be won with real presses.
#include <set>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "journeys/SceneLook.h"
#include "levels/scrLevelMaker.h"
#include "levels/worlds/World.h"
#include "platform/sound/AudioSource.h"
#include "scenes/level/LevelScene.h"

namespace twofold {
namespace {

// When every effect placed up to this floor has surely ended.
double SettledAfter(const WorldLevel& level, const std::vector<double>& times, int floor) {
    constexpr double USUAL_BEATS = 4;
    constexpr double SPARE_BEATS = 8;
    double slowest = level.bpm;
    for (const WorldLevel::TempoChange& change : level.tempoChanges) slowest = std::min(slowest, change.bpm);
    // The camera, too, takes a moment to catch up with the planets after a restart.
    double settled = times.at(floor) + SPARE_BEATS * 60 / slowest;
    for (const Placement& effect : level.effects) {
        if (effect.floor > floor) continue;
        const double beats = effect.Number("delay", 0) + effect.Number("beats", USUAL_BEATS) + SPARE_BEATS;
        settled = std::max(settled, times.at(effect.floor) + beats * 60 / slowest);
    }
    return settled;
}

// Where a restarted run is held up against a straight one: once the effects before its checkpoint have ended, and just
// before the next checkpoint. A restart begins on the floor before the checkpoint, whose own effects play as they come.
// The first may lie after that checkpoint, as long as the restart that follows is there.
std::map<int, std::vector<int>> LookoutsOf(const WorldLevel& level) {
    std::map<int, std::vector<int>> lookouts;
    const std::vector<double> times = level.EntryTimes();
    const std::vector<int>& checkpoints = level.checkpoints;
    const int last = static_cast<int>(times.size()) - 3;
    const auto checkpointAfter = [&](std::size_t i, std::size_t ahead) {
        return i + ahead < checkpoints.size() ? checkpoints[i + ahead] : last + 1;
    };
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        const int from = checkpoints[i];
        const double settled = SettledAfter(level, times, from - 1);
        int first = from + 1;
        while (first < last && times.at(first) < settled) ++first;
        if (first < checkpointAfter(i, 2)) lookouts[from].push_back(first);
        if (const int before = checkpointAfter(i, 1) - 1; first < before) lookouts[from].push_back(before);
    }
    return lookouts;
}

// Halfway to the next floor, where no effect of a landing starts, so that both runs have run them for as long.
SceneLook LookAt(TestPlayer& player, int floor) {
    const auto& floors = KRVBase::lm().listFloors;
    player.WaitUntil((floors.at(floor)->entryTime + floors.at(floor + 1)->entryTime) / 2);
    return LookOfScene();
}

class EveryLevel : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, IsWonThroughARestartAtEachCheckpointAndShowsWhatAStraightRunShows) {
    const WorldLevel level = World::LoadLevel(GetParam());
    std::map<int, std::vector<int>> lookouts = LookoutsOf(level);
    std::map<int, SceneLook> straight;
    {
        std::set<int> floors;
        for (const auto& [checkpoint, some] : lookouts) floors.insert(some.begin(), some.end());
        Driver game({.scene = GetParam()}, {.size = {320, 180}});
        TestPlayer player(game);
        player.Begin();
        for (const int floor : floors) {
            ASSERT_TRUE(player.PlayTo(floor));
            straight[floor] = LookAt(player, floor);
        }
    }
    // As for a player who starts the game again.
    GCS::checkpointNum = 0;
    Driver game({.scene = GetParam()}, {.size = {320, 180}});
    TestPlayer player(game);
    player.Begin();
    for (const int checkpoint : level.checkpoints) {
        ASSERT_TRUE(player.PlayTo(checkpoint + 1));
        ASSERT_TRUE(game.StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::Fail2); }));
        player.Press();
        player.Begin();
        ASSERT_EQ(KRVBase::controller().currentSeqID, checkpoint - 1);
        for (const int floor : lookouts[checkpoint]) {
            ASSERT_TRUE(player.PlayTo(floor));
            const std::vector<std::string> differences = Differences(straight.at(floor), LookAt(player, floor));
            EXPECT_TRUE(differences.empty()) << "At floor " << floor << " after a restart at " << checkpoint << ":\n"
                                             << fmt::format("{}", fmt::join(differences, "\n"));
        }
    }
    EXPECT_TRUE(player.PlayToEnd());
}

// A flash, as guides on seizures count one: a tenth of full brightness gained, or lost, over a quarter of the screen in
// a tenth of a second. Looked at ten times a second, on a grid of cells.
constexpr int GRID_COLUMNS = 16;
constexpr int GRID_ROWS = 9;
constexpr float FLASH_STEP = 0.1f;
constexpr float FLASH_SHARE = 0.25f;
constexpr int FRAMES_APART = 6;

float ShareThatFlashed(const std::vector<float>& before, const std::vector<float>& now) {
    int brighter = 0;
    int darker = 0;
    for (std::size_t cell = 0; cell < now.size(); ++cell) {
        brighter += now[cell] - before[cell] >= FLASH_STEP;
        darker += before[cell] - now[cell] >= FLASH_STEP;
    }
    return static_cast<float>(std::max(brighter, darker)) / static_cast<float>(now.size());
}

TEST_P(EveryLevel, NeverFlashesWithMinimumEffects) {
    Persistence::SetVisualEffects(VisualEffects::Minimum);
    Driver game({.scene = GetParam()}, {.size = {64, 36}});
    TestPlayer player(game);
    player.Begin();
    JXC::setAutoPlay(true);
    std::vector<float> before = LuminanceGrid(game.Screenshot(), GRID_COLUMNS, GRID_ROWS);
    float worst = 0;
    double worstAt = 0;
    while (!KRVBase::controller().CheckStateIs(PlayState::Won)) {
        ASSERT_FALSE(KRVBase::controller().CheckStateIs(PlayState::Fail2));
        game.Step(FRAMES_APART - 1);
        const std::vector<float> now = LuminanceGrid(game.Screenshot(), GRID_COLUMNS, GRID_ROWS);
        if (const float share = ShareThatFlashed(before, now); share > worst) {
            worst = share;
            worstAt = KRVBase::conductor().songposition_minusi();
        }
        before = now;
    }
    // The last look is the moment of winning.
    EXPECT_LT(worst, FLASH_SHARE) << "at " << worstAt << " s of the song";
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
