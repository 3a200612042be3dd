// Slow work done on a thread of its own while a task polls for the outcome:
//
//     BackgroundJob<Image> job([path](std::stop_token) { return Decode(path); });
//     while (!job.ready()) co_await NextFrame();
//     Image image = job.Take();
//
// Dropping a job asks it to stop and does not wait for it, so the work must own everything it touches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

namespace twofold {

namespace BackgroundJobs {

// For simulated time: polling waits for the work, so that an outcome arrives in the same frame on every run.
void SetDeterministic(bool deterministic);
bool deterministic();

// Waits for every job that its owner has dropped. The engine does this as it ends: the libraries that a job uses are
// torn down when the program exits, perhaps before a job that was just begun has looked at its stop. Jobs still owned,
// such as the decoding of a song that is kept for later, run on.
void WaitForDropped();

}  // namespace BackgroundJobs

// A job without a result.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<void(std::stop_token)> work);
    BackgroundWork(BackgroundWork&&) noexcept = default;
    BackgroundWork& operator=(BackgroundWork&& other) noexcept;
    ~BackgroundWork();

    bool ready() const;

    // Waits for the work to end, and throws what it threw.
    void Finish();

private:
    struct State;
    std::shared_ptr<State> state_;
};

template <typename T>
class BackgroundJob {
public:
    template <typename Work>
    requires std::is_invocable_r_v<T, Work&, std::stop_token>
    explicit BackgroundJob(Work work)
        : work_([result = result_, work = std::move(work)](std::stop_token stop) mutable {
              result->emplace(work(std::move(stop)));
          }) {}

    bool ready() const { return work_.ready(); }

    // Hands over the result, once, or throws what the work threw. Waits when the job is not ready.
    T Take() {
        work_.Finish();
        return std::move(**result_);
    }

private:
    std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();
    BackgroundWork work_;
};

}  // namespace twofold
