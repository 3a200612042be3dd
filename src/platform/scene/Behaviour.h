// A component that acts over time: per-frame callbacks and tasks.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Task.h"
#include "platform/scene/Time.h"

namespace twofold {

class RunningTask;

class Behaviour : public Component {
public:
    // Runs the task up to its first wait. It ends early when this behaviour is destroyed or its object is made
    // inactive; disabling the behaviour does not stop it. The handle holds while the task runs.
    Handle<RunningTask> StartTask(Task<> task);
    static void StopTask(Handle<RunningTask> task);
    void StopAllTasks();

protected:
    // Once, before the first update.
    virtual void OnStart() {}
    // The window was put away (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Lower orders start and update first; equal orders in the order they began running.
    virtual int updateOrder() const { return 0; }

private:
    friend class Stage;

    // Override these to be called every frame. The defaults take the behaviour off the stage's lists.
    virtual void OnUpdate() { update_.wanted = false; }
    virtual void OnLateUpdate() { lateUpdate_.wanted = false; }

    void OnStartedRunning() final;

    struct Subscription {
        bool wanted = true;
        bool listed = false;
    };

    Subscription update_;
    Subscription lateUpdate_;
    bool started_ = false;
};

}  // namespace twofold
