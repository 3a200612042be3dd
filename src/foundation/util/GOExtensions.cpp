/*
 * Creates named scene objects from a template, or empty ones when there is no template, and places
 * them under a parent or a shared container. Both forms of Instantiate and SpawnIfNotFound create
 * through Make.
 */
#include "foundation/util/GOExtensions.h"

#include <fmt/format.h>

#include "platform/scene/Stage.h"

namespace twofold {
namespace {

SceneObject& Make(const Template& source, std::string_view name, SceneObject* parent = nullptr) {
    if (!source) return SceneObject::Create(std::string(name), parent);
    // The guard has to exist before Instantiate and lasts until the return, so it covers the
    // naming too.
    const WakeLater untilNamed;
    SceneObject& object = source.Instantiate(parent);
    object.name = name;
    return object;
}

}  // namespace

SceneObject& GOExtensions::Instantiate(const Template& source, std::string_view name, bool makeContainer,
                                       std::string_view customContainer, int room) {
    if (!makeContainer) return Make(source, name);
    std::string container = customContainer.empty() ? fmt::format("{} Container", name) : std::string(customContainer);
    // For the name "Gem" and room 3 this gives "Gem Container 3"; a custom container "Gems" gives
    // "Gems 3".
    if (room != NO_ROOM) container += fmt::format(" {}", room);
    return Make(source, name, &JXUtils::SpawnIfNotFound(container));
}

SceneObject& GOExtensions::Instantiate(const Template& source, SceneObject& parent, std::string_view name) {
    // Make's own guard ends when Make returns; this one lasts until the parent is set as well.
    const WakeLater untilPlaced;
    SceneObject& object = Make(source, name);
    object.SetParent(&parent, SceneObject::Keep::World);
    return object;
}

SceneObject& JXUtils::SpawnIfNotFound(std::string_view name, const Template& source) {
    SceneObject* existing = Stage::Get().Find(name);
    // An object that is found comes back unchanged, and the template is then ignored.
    return existing ? *existing : Make(source, name);
}

void JXUtils::Rotate2D(Transform& transform, float degrees, bool relative) {
    transform.SetLocalRotation(relative ? transform.localRotation() + degrees : degrees);
}

}  // namespace twofold
