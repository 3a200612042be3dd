/*
 * Keeps the list of enabled cameras and converts between world positions and the pixels of a
 * camera's target. OnEnable and OnDisable maintain the list that All and Main read. The
 * conversions share cameraToWorld, a pose without scale, and halfView, so that what is drawn and
 * what is pointed at agree.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"

namespace twofold {
namespace {

constexpr float NEAR_PLANE_UNITS = 0.3f;
constexpr float FAR_PLANE_UNITS = 1000;

std::vector<Camera*>& Running() {
    // Never destroyed: cameras may outlive every static.
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

}  // namespace

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Running();
    // Only the copy is sorted, and cameras of equal depth stay in the order in which they were
    // enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    Camera* last = nullptr;
    for (Camera* camera : All()) {
        // The tag wins even for a camera with a target texture. Without it, the last one by depth
        // that draws to the screen is taken, or null if there is none.
        if (camera->object().tag == "MainCamera") return camera;
        if (!camera->targetTexture) last = camera;
    }
    return last;
}

IVec2 Camera::pixelSize() const {
    return targetTexture ? targetTexture->size() : Screen::size();
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::viewProjection() const {
    const Mat4 view = glm::affineInverse(cameraToWorld());
    if (perspective) {
        return glm::perspectiveLH_NO(fieldOfViewDegrees * DEG_TO_RAD, aspect(), NEAR_PLANE_UNITS, FAR_PLANE_UNITS) *
               view;
    }
    // Depth only sorts, so nothing is lost for being too near or too far.
    return glm::scale(Mat4(1), Vec3(1.0f / halfView(), 0)) * view;
}

Rect Camera::visibleBounds() const {
    const Mat4 pose = cameraToWorld();
    // In perspective or when tilted off the z axis, the area seen shifts with depth, so the bounds
    // rule nothing out.
    if (perspective || Vec2(pose[2]) != Vec2(0)) {
        constexpr float FARTHEST = std::numeric_limits<float>::max();
        return {Vec2(-FARTHEST), Vec2(FARTHEST)};
    }
    return TransformedBounds(pose, {-halfView(), halfView()});
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = viewProjection() * Vec4(point, 1);
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(pixelSize());
}

Vec3 Camera::ScreenToWorld(Vec2 pixels, float worldZ) const {
    const Mat4 pose = cameraToWorld();
    // In perspective, halfView is taken one unit ahead, so adding forward gives the ray through
    // the pixel. Otherwise the rays are parallel and their origin moves instead.
    const Vec3 sideways = pose * Vec4((pixels / Vec2(pixelSize()) * 2.0f - 1.0f) * halfView(), 0, 0);
    const Vec3 origin = perspective ? Vec3(pose[3]) : Vec3(pose[3]) + sideways;
    const Vec3 direction = perspective ? Vec3(pose[2]) + sideways : Vec3(pose[2]);
    // A ray parallel to the plane has no single meeting point, and the division below would be by
    // zero.
    if (direction.z == 0) return origin;
    return origin + direction * ((worldZ - origin.z) / direction.z);
}

void Camera::Render() {
    if (!targetTexture) throw std::logic_error("The camera has no target texture");
    Rendering::DrawIntoTexture(*this);
}

void Camera::OnEnable() {
    Running().push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so a camera must leave it before it is destroyed.
    std::erase(Running(), this);
}

Mat4 Camera::cameraToWorld() const {
    const Mat4& matrix = object().localToWorld();
    // Normalising drops the object's scale, and forward is rebuilt from right and up, so even an
    // object flattened along z gives a usable pose.
    const Vec3 right = glm::normalize(Vec3(matrix[0]));
    const Vec3 up = glm::normalize(Vec3(matrix[1]));
    return {Vec4(right, 0), Vec4(up, 0), Vec4(glm::cross(right, up), 0), matrix[3]};
}

Vec2 Camera::halfView() const {
    const float height = perspective ? std::tan(fieldOfViewDegrees * DEG_TO_RAD / 2) : orthographicSize;
    return {height * aspect(), height};
}

}  // namespace twofold
