// A flat shape in its object's local space that point and ray queries can hit.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace twofold {

// The outline has at least one corner, and may be concave.
bool InsidePolygon(Vec2 point, const std::vector<Vec2>& outline);

class Collider final : public Component {
public:
    static constexpr std::uint32_t ALL_LAYERS = ~0u;

    // The running colliders hit, oldest first. Bit n of the mask selects the objects of layer n.
    static std::vector<Collider*> AtPoint(Vec2 worldPoint, std::uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider*> AlongRay(Vec3 origin, Vec3 direction, std::uint32_t layerMask = ALL_LAYERS);

    Collider& SetCircle(float radius, Vec2 centre = Vec2(0));
    Collider& SetBox(Vec2 size, Vec2 centre = Vec2(0));
    // The outline may be concave.
    Collider& SetPolygon(std::vector<Vec2> outline);

    bool Contains(Vec2 worldPoint) const;

private:
    bool ContainsLocal(Vec2 point) const;

    Rect bounds_;
    std::vector<Vec2> outline_;
    bool round_ = false;
};

}  // namespace twofold
