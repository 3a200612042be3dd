/*
 * Runs the frame and the life of scenes. Load requests wait in a queue until BeginFrame, which
 * destroys the old roots and runs the builders. Behaviours that start running pass through
 * newcomers_, get OnStart, and then sit in update lists sorted by their order. Whatever is
 * destroyed gathers in the dead lists until FreeTheDead, at the end of the frame or of a mass
 * destruction.
 */
#include "platform/scene/Stage.h"

#include <algorithm>

#include "platform/scene/Guard.h"
#include "platform/scene/TaskRunner.h"
#include "platform/system/Log.h"

namespace twofold {

Stage::Stage() : tasks_(std::make_unique<TaskRunner>()) {}

Stage::~Stage() = default;

// Never destroyed: the engine clears it while the devices that components use still exist.
Stage& Stage::Get() {
    static Stage& stage = *new Stage;
    return stage;
}

void Stage::RegisterScene(std::string name, std::function<void()> builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool Stage::CheckKnown(const std::string& scene) const {
    if (!HasScene(scene)) Log::Error("There is no scene named \"{}\"", scene);
    return HasScene(scene);
}

void Stage::LoadScene(std::string name) {
    // Assigning the whole queue also drops additive loads requested earlier.
    if (CheckKnown(name)) pendingLoads_ = {{std::move(name), false}};
}

void Stage::LoadSceneAdditive(std::string name) {
    if (CheckKnown(name)) pendingLoads_.push_back({std::move(name), true});
}

void Stage::Load(const PendingLoad& load) {
    if (!load.additive) {
        DestroyRoots(false);
        loadedScenes_.clear();
        activeScene_ = load.name;
    }
    loadedScenes_.push_back(load.name);
    const WakeLater untilBuilt;
    // If the builder throws, what it had created stays, and wakes when untilBuilt ends.
    Guard(load.name, builders_.at(load.name));
}

void Stage::DestroyRoots(bool includingKept) {
    std::vector<SceneObject*> roots;
    // Farewell callbacks may leave new objects behind.
    do {
        // Collected first, because Destroy takes nodes out of objects_. Only a root's own kept_
        // counts; a kept child goes down with its root.
        roots.clear();
        for (SceneObject& object : objects_) {
            if (!object.parent() && (includingKept || !object.kept_)) roots.push_back(&object);
        }
        for (SceneObject* root : roots) root->Destroy();
    } while (!roots.empty());
    FreeTheDead();
}

void Stage::FreeTheDead() {
    // Tasks go first: their locals may still refer to their owners.
    tasks_->Sweep();
    // The member is already empty when the old contents are destroyed, so a destructor that adds
    // to it does not disturb the list being freed. Components go before the objects they point to.
    std::exchange(deadComponents_, {});
    std::exchange(deadObjects_, {});
}

SceneObject* Stage::Find(std::string_view name) {
    for (SceneObject& object : objects_) {
        if (object.activeInHierarchy() && object.name == name) return &object;
    }
    return nullptr;
}

std::vector<SceneObject*> Stage::FindAllTagged(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (SceneObject& object : objects_) {
        if (object.activeInHierarchy() && object.tag == tag) found.push_back(&object);
    }
    return found;
}

void Stage::Enlist(Behaviour& behaviour) {
    if (!behaviour.started_) {
        newcomers_.emplace_back(behaviour);
        return;
    }
    const auto subscribe = [&](UpdateLists& lists, Behaviour::Subscription& subscription) {
        // The listed flag prevents a second entry when a behaviour stops and runs again before
        // Visit has dropped the first.
        if (!subscription.wanted || std::exchange(subscription.listed, true)) return;
        lists[behaviour.updateOrder()].emplace_back(behaviour);
    };
    subscribe(updates_, behaviour.update_);
    subscribe(lateUpdates_, behaviour.lateUpdate_);
}

void Stage::StartNewcomers() {
    // OnStart may bring in more behaviours; they form the next batch and start in this same call.
    while (!newcomers_.empty()) {
        std::vector<Handle<Behaviour>> batch = std::exchange(newcomers_, {});
        // Stable, so equal orders keep the order of enlistment. Emptied handles sort as 0 and are
        // skipped below.
        std::ranges::stable_sort(batch, {}, [](const auto& handle) { return handle ? handle->updateOrder() : 0; });
        for (const Handle<Behaviour>& handle : batch) {
            Behaviour* behaviour = handle.get();
            // started_ is only set for one that is running; a stopped one leaves the queue
            // unstarted.
            if (!behaviour || !behaviour->running() || std::exchange(behaviour->started_, true)) continue;
            // Done before OnStart, so the behaviour still gets its updates if OnStart throws.
            Enlist(*behaviour);
            Guard(behaviour->name(), [&] { behaviour->OnStart(); });
        }
    }
}

void Stage::Visit(UpdateLists& lists, Behaviour::Subscription Behaviour::*subscription, void (Behaviour::*callback)()) {
    for (auto& [order, list] : lists) {
        // By index: a callback may add to the list.
        for (size_t i = 0; i < list.size(); ++i) {
            // Fetched afresh each time, as an earlier callback may have destroyed or stopped this
            // one.
            Behaviour* behaviour = list[i].get();
            if (behaviour && behaviour->running()) Guard(behaviour->name(), [&] { (behaviour->*callback)(); });
        }
        std::erase_if(list, [&](const Handle<Behaviour>& handle) {
            if (!handle) return true;
            Behaviour::Subscription& state = (*handle).*subscription;
            // Clearing the flag along with the entry lets Enlist add the behaviour again once it
            // runs.
            state.listed = state.wanted && handle->running();
            return !state.listed;
        });
    }
}

void Stage::BeginFrame(double elapsedSeconds) {
    Time::Advance(elapsedSeconds);
    // The queue is emptied first, so a load requested by a builder waits for the next frame.
    for (const PendingLoad& load : std::exchange(pendingLoads_, {})) Load(load);
}

void Stage::Update() {
    StartNewcomers();
    Visit(updates_, &Behaviour::update_, &Behaviour::OnUpdate);
    // Behaviours created during the updates start before tasks resume; they get OnLateUpdate this
    // frame but their first OnUpdate in the next.
    StartNewcomers();
    tasks_->ResumeDue(false);
}

void Stage::LateUpdate() {
    StartNewcomers();
    Visit(lateUpdates_, &Behaviour::lateUpdate_, &Behaviour::OnLateUpdate);
}

void Stage::EndFrame() {
    tasks_->ResumeDue(true);
    FreeTheDead();
}

void Stage::NotifyApplicationPause(bool paused) {
    for (Behaviour* behaviour : FindAll<Behaviour>()) {
        // An earlier callback may have destroyed this one; its memory still holds, so alive() can
        // be asked.
        if (behaviour->alive()) Guard(behaviour->name(), [&] { behaviour->OnApplicationPause(paused); });
    }
}

void Stage::NotifyQuit() {
    for (Behaviour* behaviour : FindAll<Behaviour>()) {
        if (behaviour->alive()) Guard(behaviour->name(), [&] { behaviour->OnQuit(); });
    }
}

void Stage::Clear() {
    DestroyRoots(true);
    // Cleared after the destruction, so that loads requested by farewell callbacks are dropped
    // too.
    pendingLoads_.clear();
    loadedScenes_.clear();
    activeScene_.clear();
}

}  // namespace twofold
