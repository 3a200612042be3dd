// Every live component, grouped by its concrete class, so that a lookup by type never walks the whole scene.
#pragma once

#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace twofold {

class Component;

class ComponentIndex {
public:
    using TypeTest = bool (*)(const Component&);

    void Insert(Component& component);
    void Erase(Component& component);

    // The components on active objects whose class passes the test, oldest first.
    std::vector<Component*> Matching(TypeTest isOfType) const;

private:
    std::unordered_map<std::type_index, std::vector<Component*>> byClass_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace twofold
