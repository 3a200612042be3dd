/*
 * Places objects in a hierarchy through a world matrix computed on demand. Setters store local
 * values and mark the transform and its descendants dirty; the next localToWorld call rebuilds the
 * matrix from the parent's. World-space setters first convert their argument with the parent's
 * current state, then go through the local setters.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.h"

namespace twofold {
namespace {

Mat4 RotationMatrix(Vec3 degrees) {
    Mat4 matrix(1);
    // Turning about z alone is the cheap case: the first two columns are the turned x and y axes,
    // so 90 degrees gives (0, 1) and (-1, 0).
    if (degrees.z != 0) {
        const Vec2 right = Rotated({1, 0}, degrees.z);
        matrix[0] = {right.x, right.y, 0, 0};
        matrix[1] = {-right.y, right.x, 0, 0};
    }
    if (degrees.x == 0 && degrees.y == 0) return matrix;
    const Vec3 radians = degrees * DEG_TO_RAD;
    return glm::rotate(glm::rotate(Mat4(1), radians.y, {0, 1, 0}), radians.x, {1, 0, 0}) * matrix;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec3 Transform::angles() const {
    return parent_ ? parent_->angles() + localAngles_ : localAngles_;
}

void Transform::SetLocalAngles(Vec3 degrees) {
    if (degrees == localAngles_) return;
    localAngles_ = degrees;
    MarkDirty();
}

void Transform::SetAngles(Vec3 degrees) {
    SetLocalAngles(parent_ ? degrees - parent_->angles() : degrees);
}

void Transform::SetRotation(float degrees) {
    // With the parent at 30 degrees, asking for 90 stores 60.
    SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec3 Transform::scale() const {
    return parent_ ? parent_->scale() * localScale_ : localScale_;
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkDirty();
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Mat4& matrix = localToWorld();
    const glm::mat3 basis(matrix);
    // Rejects a determinant that is zero, subnormal, infinite or NaN, whose inverse would be
    // useless.
    if (!std::isnormal(glm::determinant(basis))) return Vec3(0);
    return glm::inverse(basis) * (worldPoint - Vec3(matrix[3]));
}

void Transform::Recompute() const {
    Mat4 local = RotationMatrix(localAngles_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    // Asking the parent brings its matrix up to date first, so a clean transform has clean
    // ancestors, which MarkDirty's early return relies on.
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
}

// Everything below a dirty transform is dirty already, so repeated changes cost nothing.
void Transform::MarkDirty() {
    if (dirty_) return;
    dirty_ = true;
    static_cast<SceneObject*>(this)->NotifyMoved();
    for (Transform* child : children_) child->MarkDirty();
}

}  // namespace twofold
