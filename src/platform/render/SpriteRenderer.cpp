/*
 * Holds a sprite with its draw mode, size and flip, and hands them to a batcher together with the
 * object's matrix. The setters end in BoundsChanged, as the covered area depends on each of these
 * values.
 */
#include "platform/render/SpriteRenderer.h"

namespace twofold {

void SpriteRenderer::SetSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    BoundsChanged();
}

void SpriteRenderer::SetDrawMode(DrawMode mode) {
    drawMode_ = mode;
    BoundsChanged();
}

Vec2 SpriteRenderer::size() const {
    return size_.value_or(sprite_ ? sprite_.size() : Vec2(0));
}

void SpriteRenderer::SetSize(Vec2 size) {
    size_ = size;
    BoundsChanged();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    flip_ = {x ? -1 : 1, y ? -1 : 1};
    BoundsChanged();
}

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!sprite_) return;
    Mat4 matrix = object().localToWorld();
    // Negating a column mirrors about the local origin, where the pivot lies, so the rectangle
    // passed below stays unflipped.
    matrix[0] *= flip_.x;
    matrix[1] *= flip_.y;
    batcher.AddSprite(sprite_, material, matrix, {unflippedRect(), drawMode_, 1 / sprite_.shape().pixelsPerUnit},
                      color);
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    const Rect rect = unflippedRect();
    // With the pivot at the left edge, a width of 2 has its centre at 1; flipped it is at -1.
    return Rect::Around(rect.centre() * flip_, glm::abs(rect.size()));
}

Rect SpriteRenderer::unflippedRect() const {
    if (drawMode_ == DrawMode::Plain) return sprite_.bounds();
    return Rect::FromSize(-sprite_.shape().pivot * size(), size());
}

SpriteMask::SpriteMask(Sprite sprite) : SpriteRenderer(std::move(sprite)) {
    material.SetShader(Shader::Named("mask"));
}

}  // namespace twofold
