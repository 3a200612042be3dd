// Making scene objects, tidied into named containers, and finding or adding their components.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace twofold {
namespace GOExtensions {

inline constexpr int NO_ROOM = -1;

// With `makeContainer` the object goes under a shared one named `customContainer`, or else its own name followed by
// " Container"; the room's number follows either.
SceneObject& Instantiate(const Template& source, std::string_view name, bool makeContainer,
                         std::string_view customContainer = {}, int room = NO_ROOM);
// Keeps the world position that the template gives it.
SceneObject& Instantiate(const Template& source, SceneObject& parent, std::string_view name);

template <typename T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

template <typename T>
void DisableComponent(const SceneObject& object) {
    if (T* component = object.Get<T>()) component->SetEnabled(false);
}

}  // namespace GOExtensions

namespace JXUtils {

// The active object of that name; else a new one, from the template or empty.
SceneObject& SpawnIfNotFound(std::string_view name, const Template& source = {});

// A new object that carries just a T.
template <typename T>
T& Create(std::string_view name, bool makeContainer = false, int suffixNumber = GOExtensions::NO_ROOM,
          std::string_view customContainer = {}) {
    return GOExtensions::Instantiate({}, name, makeContainer, customContainer, suffixNumber).template Add<T>();
}

void Rotate2D(Transform& transform, float degrees, bool relative);

}  // namespace JXUtils
}  // namespace twofold
