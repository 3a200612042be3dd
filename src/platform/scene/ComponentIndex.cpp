/*
 * Keeps one vector per concrete class and lets each component remember its slot, so that erasing
 * needs no search.
 */
#include "platform/scene/ComponentIndex.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace twofold {

void ComponentIndex::Insert(Component& component) {
    std::vector<Component*>& group = byClass_[typeid(component)];
    component.serial_ = nextSerial_++;
    component.indexSlot_ = static_cast<std::uint32_t>(group.size());
    group.push_back(&component);
}

void ComponentIndex::Erase(Component& component) {
    std::vector<Component*>& group = byClass_[typeid(component)];
    // The last entry fills the gap: erasing b from [a, b, c] gives [a, c], with c now in slot 1.
    group[component.indexSlot_] = group.back();
    group.back()->indexSlot_ = component.indexSlot_;
    group.pop_back();
}

std::vector<Component*> ComponentIndex::Matching(TypeTest isOfType) const {
    std::vector<Component*> found;
    for (const auto& [type, group] : byClass_) {
        if (group.empty() || !isOfType(*group.front())) continue;
        for (Component* component : group) {
            if (component->object().activeInHierarchy()) found.push_back(component);
        }
    }
    // Neither the hash map nor the swaps in Erase keep the order of insertion; the serials restore
    // it.
    std::ranges::sort(found, {}, &Component::serial_);
    return found;
}

}  // namespace twofold
