/*
 * Finds the colliders under a point or along a ray by testing every one the stage knows. Contains
 * brings the world point into the collider's own space, where ContainsLocal checks the bounds and
 * then the exact shape.
 */
#include "platform/scene/Collider.h"

#include "platform/scene/Stage.h"

namespace twofold {
namespace {

template <typename Test>
std::vector<Collider*> Hits(std::uint32_t layerMask, Test isHit) {
    std::vector<Collider*> colliders = Stage::Get().FindAll<Collider>();
    std::erase_if(colliders, [&](const Collider* collider) {
        // Layer 3 is tested against the mask's bit of value 8; layers must lie from 0 to 31.
        return !collider->enabled() || (layerMask >> collider->object().layer & 1) == 0 || !isHit(*collider);
    });
    return colliders;
}

}  // namespace

bool InsidePolygon(Vec2 point, const std::vector<Vec2>& outline) {
    bool inside = false;
    // The outline must not be empty. Each edge crossed to the right of the point flips the answer.
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        // Counting only one end as above makes a shared corner count once and skips level edges,
        // which would divide by zero.
        const bool spansHeight = (from.y > point.y) != (to.y > point.y);
        if (spansHeight && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside;
}

std::vector<Collider*> Collider::AtPoint(Vec2 worldPoint, std::uint32_t layerMask) {
    return Hits(layerMask, [&](const Collider& collider) { return collider.Contains(worldPoint); });
}

std::vector<Collider*> Collider::AlongRay(Vec3 origin, Vec3 direction, std::uint32_t layerMask) {
    // Such a ray never leaves its depth, so it has no single crossing point with a collider's
    // plane.
    if (direction.z == 0) return {};
    return Hits(layerMask, [&](const Collider& collider) {
        const float distance = (collider.transform().position().z - origin.z) / direction.z;
        // Negative distances lie behind the origin. The direction needn't have unit length.
        return distance >= 0 && collider.Contains(origin + direction * distance);
    });
}

Collider& Collider::SetCircle(float radius, Vec2 centre) {
    SetBox(Vec2(2 * radius), centre);
    // Must follow SetBox, which clears it.
    round_ = true;
    return *this;
}

Collider& Collider::SetBox(Vec2 size, Vec2 centre) {
    bounds_ = Rect::Around(centre, size);
    outline_.clear();
    round_ = false;
    return *this;
}

Collider& Collider::SetPolygon(std::vector<Vec2> outline) {
    // Starting at a corner keeps the local origin out of the bounds.
    SetBox(Vec2(0), outline.empty() ? Vec2(0) : outline.front());
    for (const Vec2 corner : outline) bounds_ = bounds_.Union({corner, corner});
    outline_ = std::move(outline);
    return *this;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Mat4& matrix = transform().localToWorld();
    const glm::mat2 basis{Vec2(matrix[0]), Vec2(matrix[1])};
    // An object scaled to nothing has no inverse, so it contains no point.
    return std::isnormal(glm::determinant(basis)) &&
           ContainsLocal(glm::inverse(basis) * (worldPoint - Vec2(matrix[3])));
}

bool Collider::ContainsLocal(Vec2 point) const {
    if (bounds_.empty() || !bounds_.Contains(point)) return false;
    if (round_) return glm::distance(point, bounds_.centre()) <= bounds_.width() / 2;
    return outline_.empty() || InsidePolygon(point, outline_);
}

}  // namespace twofold
