/*
 * Runs jobs in the background and checks what their owner sees when polling, taking the outcome,
 * dropping a job or waiting for dropped ones. Semaphores and promises hold most jobs at a known
 * point, so the order of events does not hang on timing.
 */
#include <atomic>
#include <future>
#include <semaphore>
#include <thread>

#include <gtest/gtest.h>

#include "platform/system/BackgroundJob.h"

namespace twofold {
namespace {

TEST(BackgroundJob, PollingDoesNotWaitAndFailuresReachTheTaker) {
    std::binary_semaphore go(0);
    // The job cannot end before the semaphore is released, so the first poll must find it
    // unfinished. Its result can only be moved, not copied.
    BackgroundJob<std::unique_ptr<int>> job([&](const std::stop_token&) {
        go.acquire();
        return std::make_unique<int>(7);
    });
    EXPECT_FALSE(job.ready());
    go.release();
    EXPECT_EQ(*job.Take(), 7);

    BackgroundJob<int> failing([](const std::stop_token&) -> int { throw std::range_error("no"); });
    EXPECT_THROW(failing.Take(), std::range_error);
}

TEST(BackgroundJob, OnSimulatedTimeTheFirstPollHasTheOutcome) {
    BackgroundJobs::SetDeterministic(true);
    BackgroundWork work([](const std::stop_token&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    EXPECT_TRUE(work.ready());
    // The setting outlives this test, so it is put back for the others.
    BackgroundJobs::SetDeterministic(false);
}

TEST(BackgroundJob, DroppingAJobAsksItToStopWithoutWaiting) {
    std::promise<void> dropped;
    const auto sawStop = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = sawStop->get_future();
    {
        // The job goes on after this scope, so it shares ownership of what it uses.
        const BackgroundWork work([sawStop, gone = dropped.get_future().share()](const std::stop_token& stop) {
            gone.wait();
            sawStop->set_value(stop.stop_requested());
        });
    }
    // Set only after the job was dropped. If dropping waited for the job, the two would wait for
    // each other forever.
    dropped.set_value();
    EXPECT_TRUE(answer.get());
}

// A dropped job may still be reaching for a library that the program's exit would tear down under it.
TEST(BackgroundJob, WaitingForDroppedJobsLetsKeptOnesRunOn) {
    const auto droppedEnded = std::make_shared<std::atomic<bool>>(false);
    const auto keepGoing = std::make_shared<std::binary_semaphore>(0);
    BackgroundWork kept([keepGoing](const std::stop_token&) { keepGoing->acquire(); });
    {
        const BackgroundWork dropped([droppedEnded](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
            // Keeps the job busy after it was asked to stop, so there is something left to wait
            // for.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            *droppedEnded = true;
        });
    }
    BackgroundJobs::WaitForDropped();
    EXPECT_TRUE(*droppedEnded);
    // The kept job is still blocked on its semaphore. Had the wait included it, this line would
    // never be reached.
    EXPECT_FALSE(kept.ready());
    keepGoing->release();
    kept.Finish();
}

}  // namespace
}  // namespace twofold
