/*
 * Places a laid-out text in the world and reports where a player sees it. Drawing, bounds and
 * screen positions share one matrix from text units to world space, while link lookup runs the
 * other way, from pixels back to text units.
 */
#include "platform/text/WorldText.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace twofold {
namespace {

constexpr float FAR_UNITS = 1e9f;
// Fainter than this cannot be read.
constexpr float FAINTEST_ALPHA = 0.01f;

}  // namespace

Mat4 WorldText::textToWorld() const {
    return glm::scale(transform().localToWorld(), Vec3(unitSize, unitSize, 1));
}

Rect WorldText::textBounds() const {
    return TransformedBounds(textToWorld(), layout().bounds);
}

std::optional<std::string> WorldText::LinkAt(const Camera& camera, Vec2 pixels) const {
    // The screen position is taken at the object's own depth. At a unitSize of 0.01, a local x of
    // 0.5 is then 50 text units.
    const Vec3 point = camera.ScreenToWorld(pixels, transform().position().z);
    return layout().LinkAt(Vec2(transform().ToLocal(point)) / unitSize);
}

Rect WorldText::bounds() const {
    return {Vec2(-FAR_UNITS), Vec2(FAR_UNITS)};
}

void WorldText::Draw(Batcher& batcher) {
    DrawText(batcher, material, textToWorld(), box, color);
}

std::optional<VisibleText> WorldText::DescribeVisibleText() const {
    // The two alphas multiply, so 0.1 and 0.05 give 0.005, which counts as unseen.
    if (!running() || color.a * material.tint().a < FAINTEST_ALPHA) return std::nullopt;

    const Mat4 toWorld = textToWorld();
    const Rect& lines = layout().bounds;
    for (const Camera* camera : Camera::All()) {
        if (camera->targetTexture || (camera->cullingMask >> object().layer & 1) == 0) continue;

        const auto toScreen = [&](float x, float y) { return camera->WorldToScreen(toWorld * Vec4(x, y, 0, 1)); };
        const Vec2 first = toScreen(lines.min.x, lines.min.y);
        // All four corners are joined, since a turned text may have any of them outermost on
        // screen.
        Rect shown{first, first};
        for (const Vec2 corner : {toScreen(lines.max.x, lines.min.y), toScreen(lines.max.x, lines.max.y),
                                  toScreen(lines.min.x, lines.max.y)}) {
            shown = shown.Union({corner, corner});
        }
        if (shown.Intersection({{0, 0}, camera->pixelSize()}).empty()) continue;
        // The first camera with the text in view decides the position.
        return VisibleText{PlainText(), shown.centre(), layout().fits()};
    }
    return std::nullopt;
}

}  // namespace twofold
