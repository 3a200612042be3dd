/*
 * Resumes coroutines on the frame clock. When a body awaits a wait, await_suspend records in the
 * running task which handle to continue and the clock value to reach; ResumeDue compares those
 * records with the clock. Start runs a task up to its first wait, and stopping merely retires it,
 * leaving the body to Sweep.
 */
#include "platform/scene/TaskRunner.h"

#include <algorithm>

#include "platform/scene/Guard.h"
#include "platform/scene/Time.h"

namespace twofold {
namespace {

// Sums of frame times fall a hair short of round figures.
constexpr double WAIT_TOLERANCE = 1e-6;

// The task whose body is running now; await_suspend finds through it where to record the wait.
RunningTask* current = nullptr;

double ClockOf(TaskWait::Kind kind) {
    if (kind == TaskWait::Kind::Seconds) return Time::now();
    if (kind == TaskWait::Kind::RealSeconds) return Time::unscaledNow();
    return static_cast<double>(Time::frame());
}

}  // namespace

void TaskWait::await_suspend(std::coroutine_handle<> waiting) const {
    current->innermost_ = waiting;
    current->waitKind_ = kind;
    // Frames{2} awaited in frame 10 stores 12, so the task is due in frame 12.
    current->waitUntil_ = ClockOf(kind) + amount;
    current->suspendedInFrame_ = Time::frame();
}

bool RunningTask::IsDue(bool endOfFrame) const {
    if (!alive() || !owner_) return false;
    if (waitKind_ == TaskWait::Kind::EndOfFrame) return endOfFrame;
    // The frame test makes even Seconds{0} wait for a later frame.
    return !endOfFrame && Time::frame() > suspendedInFrame_ && ClockOf(waitKind_) + WAIT_TOLERANCE >= waitUntil_;
}

void RunningTask::Resume() {
    const Behaviour& owner = *owner_;
    // A body may start another task, whose Resume then nests in this one, so the outer task is put
    // back afterwards.
    RunningTask* const interrupted = std::exchange(current, this);
    innermost_.resume();
    current = interrupted;

    if (!task_.body_.done()) return;
    Stop();
    if (const std::exception_ptr failure = task_.body_.promise().failure) {
        Guard(owner.name(), [&] { std::rethrow_exception(failure); });
    }
}

Handle<RunningTask> TaskRunner::Start(Behaviour& owner, Task<> task) {
    if (!owner.alive()) return {};
    RunningTask& started = *tasks_.emplace_back(std::make_unique<RunningTask>(owner, std::move(task)));
    started.Resume();
    return started;
}

void TaskRunner::StopAllOf(const SceneObject& object) {
    for (const auto& task : tasks_) {
        if (task->owner_ && task->owner_->object().IsWithin(object)) task->Stop();
    }
}

void TaskRunner::StopAllOf(const Behaviour& owner) {
    for (const auto& task : tasks_) {
        if (task->owner_ == &owner) task->Stop();
    }
}

void TaskRunner::ResumeDue(bool endOfFrame) {
    // Tasks started meanwhile have had their turn.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // Indexed, because a resumed body may add tasks and reallocate the vector.
        if (tasks_[i]->IsDue(endOfFrame)) tasks_[i]->Resume();
    }
}

void TaskRunner::Sweep() {
    // Moved out first, because the destructors of a body's locals may start tasks.
    std::vector<std::unique_ptr<RunningTask>> ended;
    for (auto& task : tasks_) {
        if (!task->alive() || !task->owner_) ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
}

}  // namespace twofold
