// Keeps the started tasks and resumes those whose wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace twofold {

class RunningTask : public Tracked {
public:
    RunningTask(Behaviour& owner, Task<> task) : owner_(owner), task_(std::move(task)), innermost_(task_.body_) {}

    // The body is freed later, so a task may stop itself.
    void Stop() { Retire(); }

private:
    friend class TaskRunner;
    friend struct TaskWait;

    bool IsDue(bool endOfFrame) const;
    void Resume();

    Handle<Behaviour> owner_;
    Task<> task_;
    std::coroutine_handle<> innermost_;
    TaskWait::Kind waitKind_ = TaskWait::Kind::Frames;
    double waitUntil_ = 0;
    std::int64_t suspendedInFrame_ = 0;
};

class TaskRunner {
public:
    Handle<RunningTask> Start(Behaviour& owner, Task<> task);
    void StopAllOf(const SceneObject& object);
    void StopAllOf(const Behaviour& owner);

    void ResumeDue(bool endOfFrame);
    // Frees the tasks that finished, were stopped or lost their owner.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningTask>> tasks_;
};

}  // namespace twofold
