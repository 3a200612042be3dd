// A named node of the scene: a transform that carries components. The stage owns it; keep a Handle to it.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace twofold {

class SceneObject final : public Tracked, public Transform {
    struct Key {};

public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateChild(std::string childName) { return Create(std::move(childName), this); }

    // Destroys the object and all below it at once. Their memory stays valid until the end of the frame.
    void Destroy();
    void DestroyChildren();

    // Lets a root object survive scene loads.
    void KeepAcrossLoads() { kept_ = true; }

    bool active() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    enum class Keep { Local, World };
    void SetParent(SceneObject* newParent, Keep keep = Keep::Local);
    int siblingIndex() const;
    // The index is clamped.
    void SetSiblingIndex(int index);
    // A child by name, or a descendant by a path such as "Panel/Title"; active or not. Null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    // In the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first component that is a T, or null. T may be an interface.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // As Get, but throws when there is none.
    template <typename T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) detail::ThrowEmptyHandle(typeid(T*));
        return *match;
    }

    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // Searches this object, then its ancestors.
    template <typename T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !parent() ? match : parent()->GetAbove<T>();
    }

    enum class Inactive { Skip, Include };

    // Searches this object, then its descendants, depth first.
    template <typename T>
    std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectBelow(found, inactive);
        return found;
    }

    template <typename T>
    T* GetBelow(Inactive inactive = Inactive::Skip) const {
        const std::vector<T*> found = GetAllBelow<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    std::string name;
    std::string tag;
    // From 0 to 31, for culling masks and point queries. A new object takes its parent's.
    int layer = 0;

    explicit SceneObject(Key) {}

private:
    friend class Component;
    friend class Transform;
    friend class Stage;

    template <typename T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <typename T>
    void CollectBelow(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const SceneObject* child : children()) {
            if (child->active_ || inactive == Inactive::Include) child->CollectBelow(found, inactive);
        }
    }

    void Adopt(std::unique_ptr<Component> component);
    void Release(Component& component);
    void LeaveParent();
    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void MarkLeaving(std::vector<SceneObject*>& subtree);
    void NotifyMoved();
    void NotifyHierarchyChanged();
    void NotifyChildrenChanged();

    std::vector<std::unique_ptr<Component>> components_;
    std::list<SceneObject>::iterator place_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool leaving_ = false;
};

// A recipe for an object: it fills in a fresh, empty one.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    // The new components wake once the object is complete and in place.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Vec3 position, float rotation = 0, SceneObject* parent = nullptr) const;
};

}  // namespace twofold
