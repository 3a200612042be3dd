/*
 * Keeps the index of visible things in step with the renderer: enabling adds it, disabling removes
 * it, and a move or a change of bounds marks it as moved.
 */
#include "platform/render/Renderer.h"

#include "platform/render/culling/VisibleSet.h"

namespace twofold {
namespace {

std::uint64_t renderersCreated = 0;

}  // namespace

Renderer::Renderer() : creationOrder_(renderersCreated++) {}

Rect Renderer::bounds() const {
    return TransformedBounds(object().localToWorld(), localBounds());
}

void Renderer::BoundsChanged() {
    VisibleSet::Index().MarkMoved(*this);
}

void Renderer::OnEnable() {
    VisibleSet::Index().Add(*this);
}

void Renderer::OnDisable() {
    VisibleSet::Index().Remove(*this);
}

void Renderer::OnMoved() {
    BoundsChanged();
}

Rect Renderer::IndexBounds() const {
    // The next move is reported only once the matrix has been read.
    object().localToWorld();
    return bounds();
}

Rect TransformedBounds(const Mat4& matrix, const Rect& rect) {
    const Vec2 centre = matrix * Vec4(rect.centre(), 0, 1);
    // Adding the absolute extents of both sides covers any rotation: a unit square turned by 45
    // degrees gives 0.71 + 0.71 = 1.41 each way.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * rect.width()) + glm::abs(Vec2(matrix[1]) * rect.height());
    return Rect::Around(centre, size);
}

}  // namespace twofold
