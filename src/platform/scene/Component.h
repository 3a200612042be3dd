// A part of a scene object. It is "running" while it is enabled, its object is active and it has woken.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Handle.h"

namespace twofold {

class SceneObject;
class Transform;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Not available in a constructor.
    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool running() const { return running_; }

    // Takes the component off its object at once. Its memory stays valid until the end of the frame.
    void Remove();

protected:
    Component() = default;

    // Once, when the object is first active, even if the component is disabled. Scene builders and templates have
    // finished their wiring by then (see WakeLater); elsewhere it runs inside Add.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Handles to it and to its object still hold.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class WakeLater;
    friend class ComponentIndex;

    // The world matrix went out of date. Not sent again until someone has read it. Only take note here.
    virtual void OnMoved() {}
    // The object, or one of its ancestors, got another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}
    // The object gained or lost a child, or its children changed order.
    virtual void OnChildrenChanged() {}
    // For Behaviour, which must hear of this whatever its subclasses override.
    virtual void OnStartedRunning() {}

    // Sends whichever of OnWake, OnEnable and OnDisable are due.
    void Refresh();
    void SayFarewell();
    void Bury();

    SceneObject* object_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t indexSlot_ = 0;
    bool enabled_ = true;
    bool woken_ = false;
    bool running_ = false;
    bool leaving_ = false;
};

// While one of these exists, new components do not wake. They wake, in the order they were added, when the outermost
// one ends: code that builds objects can so set every field before any of it is read.
class WakeLater {
public:
    WakeLater();
    ~WakeLater();
    WakeLater(const WakeLater&) = delete;
    WakeLater& operator=(const WakeLater&) = delete;
};

}  // namespace twofold
