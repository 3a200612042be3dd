/*
 * Hands tasks and the start of running over to the stage, with this behaviour as their owner.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Stage.h"
#include "platform/scene/TaskRunner.h"

namespace twofold {

Handle<RunningTask> Behaviour::StartTask(Task<> task) {
    return Stage::Get().tasks().Start(*this, std::move(task));
}

void Behaviour::StopTask(Handle<RunningTask> task) {
    // An empty handle is ignored.
    if (task) task->Stop();
}

void Behaviour::StopAllTasks() {
    Stage::Get().tasks().StopAllOf(*this);
}

void Behaviour::OnStartedRunning() {
    Stage::Get().Enlist(*this);
}

}  // namespace twofold
