/*
 * Checks how a run is scored and what is reported when it is measured against the stored records.
 * Accuracy depends only on the hit margins passed in. The store tests send several runs in a row
 * into one store, so each expected result rests on the runs before it and their order matters.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"
#include "gameplay/results/RunRecords.h"

namespace twofold {
namespace {

using enum EndLevelType;

class RunRecordsTest : public testing::Test {
    Driver game_;
};

TEST(RunRecords, ExactHitsRankAboveMerelyGoodOnes) {
    // The figures fit the share of good hits plus 0.0001 for each Perfect: 8 of 10 plus 5 times
    // 0.0001 is 0.8005.
    std::vector<HitMargin> run(5, HitMargin::Perfect);
    EXPECT_FLOAT_EQ(RunRecords::Accuracy(run), 1.0005f);
    run.insert(run.end(), 3, HitMargin::EarlyPerfect);
    run.insert(run.end(), {HitMargin::TooLate, HitMargin::VeryEarly});
    EXPECT_FLOAT_EQ(RunRecords::Accuracy(run), 0.8005f);
}

TEST_F(RunRecordsTest, AWorldsRecordsOnlyEverImprove) {
    const auto store = [](RunResult run) { return RunRecords::StoreForWorld(0, run); };
    Persistence::SetWorldAttemptsWithoutNewBest(0, 10);
    EXPECT_EQ(store({.completion = 0.4f}), NewBest);
    EXPECT_EQ(store({.completion = 0.3f}), None);
    // The count is set by hand to meet the limit: 10 attempts still give NewBest, 11 give
    // NewBestAfterLongTime.
    Persistence::SetWorldAttemptsWithoutNewBest(0, 11);
    EXPECT_EQ(store({.completion = 0.5f}), NewBestAfterLongTime);
    EXPECT_EQ(store({.won = true, .accuracy = 0.9f}), FirstWin);
    EXPECT_EQ(store({.won = true, .accuracy = 0.8f}), None);
    EXPECT_EQ(Persistence::GetBestPercentAccuracy(0), 0.9f);

    GCS::speedTrialMode = true;
    EXPECT_EQ(store({.won = true, .multiplier = 1.4f}), NewBestMult);
    // A multiplier of 1.4 was a best but no win; 1.5 wins the trial.
    EXPECT_EQ(store({.won = true, .multiplier = 1.5f}), FirstWinSpeedTrial);
    EXPECT_EQ(store({.won = true, .multiplier = 1.6f}), NewBestMult);
    EXPECT_EQ(store({.won = true, .multiplier = 1.1f}), None);
}

TEST_F(RunRecordsTest, ACustomLevelKeepsItsFewestDeathsAndIgnoresSlowedRuns) {
    const auto store = [](RunResult run) { return RunRecords::StoreForCustomLevel("abc", run); };
    EXPECT_EQ(store({.won = true, .multiplier = 0.9f}), None);
    EXPECT_EQ(store({.won = true, .checkpointsUsed = 3}), FirstWin);
    // Zero deaths must count as a record, not as nothing stored, or the 2 would replace it.
    store({.won = true, .checkpointsUsed = 0});
    store({.won = true, .checkpointsUsed = 2});
    EXPECT_EQ(Persistence::GetCustomWorldMinDeaths("abc"), 0);
}

}  // namespace
}  // namespace twofold
