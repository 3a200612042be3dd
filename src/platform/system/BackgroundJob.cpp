#include "platform/system/BackgroundJob.h"

#include <atomic>
#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace twofold {
namespace {

std::atomic<bool> waitWhenPolled = false;

bool HasEnded(const std::shared_future<void>& outcome) {
    return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Owns the threads, so that a dropped job can wind down unwatched and still be joined before the program ends.
class Workers {
public:
    static Workers& Get() {
        static Workers workers;
        return workers;
    }

    void Adopt(std::jthread thread, std::shared_future<void> outcome) {
        const std::scoped_lock lock(mutex_);
        workers_.remove_if([](const Worker& worker) { return HasEnded(worker.outcome); });
        workers_.push_back({std::move(thread), std::move(outcome)});
    }

    // Joined outside the lock, so that a job that starts another as it ends does not wait for itself.
    void WaitForDropped() {
        std::list<Worker> dropped;
        {
            const std::scoped_lock lock(mutex_);
            for (auto worker = workers_.begin(); worker != workers_.end();) {
                const auto next = std::next(worker);
                if (worker->thread.get_stop_token().stop_requested()) dropped.splice(dropped.end(), workers_, worker);
                worker = next;
            }
        }
        dropped.clear();
    }

private:
    struct Worker {
        std::jthread thread;
        std::shared_future<void> outcome;
    };

    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace

void BackgroundJobs::SetDeterministic(bool deterministic) {
    waitWhenPolled = deterministic;
}

bool BackgroundJobs::deterministic() {
    return waitWhenPolled;
}

void BackgroundJobs::WaitForDropped() {
    Workers::Get().WaitForDropped();
}

struct BackgroundWork::State {
    std::stop_source stop;
    std::shared_future<void> outcome;
};

BackgroundWork::BackgroundWork(std::function<void(std::stop_token)> work) {
    // The work is moved out to run, so that what it owns is released on its own thread as soon as it ends.
    std::packaged_task<void(std::stop_token)> task(
        [work = std::move(work)](std::stop_token stop) mutable { std::exchange(work, nullptr)(std::move(stop)); });
    std::shared_future<void> outcome = task.get_future();
    std::jthread thread(std::move(task));
    state_ = std::make_shared<State>(State{thread.get_stop_source(), outcome});
    Workers::Get().Adopt(std::move(thread), std::move(outcome));
}

BackgroundWork& BackgroundWork::operator=(BackgroundWork&& other) noexcept {
    BackgroundWork taken(std::move(other));
    std::swap(state_, taken.state_);
    return *this;
}

BackgroundWork::~BackgroundWork() {
    if (state_) state_->stop.request_stop();
}

bool BackgroundWork::ready() const {
    if (BackgroundJobs::deterministic()) state_->outcome.wait();
    return HasEnded(state_->outcome);
}

void BackgroundWork::Finish() {
    state_->outcome.get();
}

}  // namespace twofold
