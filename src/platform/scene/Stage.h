// Holds the loaded scenes and their objects, finds things in them, and runs their part of each frame.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentIndex.h"

namespace twofold {

class TaskRunner;

class Stage {
public:
    static Stage& Get();

    // A builder creates the scene's objects; they wake when it returns.
    void RegisterScene(std::string name, std::function<void()> builder);
    bool HasScene(std::string_view name) const { return builders_.contains(name); }

    // Loads happen at the start of the next frame. An unknown name is logged as an error and changes nothing.
    // This one replaces every loaded scene, and any load asked for before it.
    void LoadScene(std::string name);
    void LoadSceneAdditive(std::string name);
    bool isLoading() const { return !pendingLoads_.empty(); }

    // In load order. A scene is listed from the moment its builder starts.
    const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }
    const std::string& activeScene() const { return activeScene_; }
    void SetActiveScene(std::string name) { activeScene_ = std::move(name); }

    // Lookups see active objects only, oldest first. Those by name and tag walk the objects: keep what they find.
    SceneObject* Find(std::string_view name);
    std::vector<SceneObject*> FindAllTagged(std::string_view tag);

    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        const auto isT = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        for (Component* component : components_.Matching(isT)) found.push_back(dynamic_cast<T*>(component));
        return found;
    }

    template <typename T>
    T* FindFirst() const {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    size_t objectCount() const { return objects_.size(); }

    // The steps of a frame, in this order. Input comes before Update, tweens after it, drawing after LateUpdate.
    void BeginFrame(double elapsedSeconds);
    void Update();
    void LateUpdate();
    void EndFrame();

    void NotifyApplicationPause(bool paused);
    void NotifyQuit();
    // Destroys every object, also those kept across loads.
    void Clear();

private:
    friend class Behaviour;
    friend class Component;
    friend class SceneObject;

    struct PendingLoad {
        std::string name;
        bool additive;
    };
    using UpdateLists = std::map<int, std::vector<Handle<Behaviour>>>;

    Stage();
    ~Stage();

    ComponentIndex& components() { return components_; }
    TaskRunner& tasks() { return *tasks_; }

    bool CheckKnown(const std::string& scene) const;
    void Load(const PendingLoad& load);
    void DestroyRoots(bool includingKept);
    void FreeTheDead();
    void Enlist(Behaviour& behaviour);
    void StartNewcomers();
    void Visit(UpdateLists& lists, Behaviour::Subscription Behaviour::*subscription, void (Behaviour::*callback)());

    std::map<std::string, std::function<void()>, std::less<>> builders_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::string> loadedScenes_;
    std::string activeScene_;

    std::list<SceneObject> objects_;
    std::list<SceneObject> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    ComponentIndex components_;

    std::vector<Handle<Behaviour>> newcomers_;
    UpdateLists updates_;
    UpdateLists lateUpdates_;
    std::unique_ptr<TaskRunner> tasks_;
};

}  // namespace twofold
