// Where a scene object is: its place in the hierarchy, and its position, rotation and scale. Plain names are in world
// space, "local" ones relative to the parent. Angles are degrees; a positive z turns counter-clockwise.
#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace twofold {

class SceneObject;

class Transform {
public:
    SceneObject* parent() const { return parent_; }
    // Copy this before destroying or moving children in a loop.
    const std::vector<SceneObject*>& children() const { return children_; }

    const Vec3& localPosition() const { return localPosition_; }
    Vec3 position() const { return parent_ ? Vec3(localToWorld()[3]) : localPosition_; }
    void SetLocalPosition(Vec3 position);
    void SetPosition(Vec3 position);
    // These keep z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition_.z)); }
    void SetPosition(Vec2 xy) { SetPosition(Vec3(xy, position().z)); }

    // Euler angles, applied z first, then x, then y. They are kept as given, not wrapped.
    const Vec3& localAngles() const { return localAngles_; }
    // The sum along the hierarchy, which is exact for turns about one axis.
    Vec3 angles() const;
    void SetLocalAngles(Vec3 degrees);
    void SetAngles(Vec3 degrees);

    // The z angle alone.
    float localRotation() const { return localAngles_.z; }
    float rotation() const { return angles().z; }
    void SetLocalRotation(float degrees) { SetLocalAngles({localAngles_.x, localAngles_.y, degrees}); }
    void SetRotation(float degrees);

    const Vec3& localScale() const { return localScale_; }
    // The product along the hierarchy.
    Vec3 scale() const;
    void SetLocalScale(Vec3 scale);
    // These keep z.
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, localScale_.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    const Mat4& localToWorld() const {
        if (dirty_) Recompute();
        return localToWorld_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return localToWorld() * Vec4(localPoint, 1); }
    // Gives the origin when the object is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class SceneObject;

    Transform() = default;
    ~Transform() = default;

    void Recompute() const;
    void MarkDirty();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{0};
    Vec3 localAngles_{0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable bool dirty_ = true;
};

}  // namespace twofold
