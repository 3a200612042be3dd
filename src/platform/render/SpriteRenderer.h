// Shows a sprite in the world. SpriteMask uses one to cut others to its shape.
#pragma once

#include "platform/render/Renderer.h"

namespace twofold {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    DrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode mode);
    // What a sliced or tiled sprite covers, in local units; the sprite's own size until it is set.
    Vec2 size() const;
    void SetSize(Vec2 size);

    // Mirrored about the pivot.
    bool flipX() const { return flip_.x < 0; }
    bool flipY() const { return flip_.y < 0; }
    void SetFlip(bool x, bool y);

    void Draw(Batcher& batcher) override;

    Color color = Colors::White;

protected:
    Rect localBounds() const override;

private:
    Rect unflippedRect() const;

    Sprite sprite_;
    DrawMode drawMode_ = DrawMode::Plain;
    std::optional<Vec2> size_;
    Vec2 flip_{1};
};

// Not seen itself. Where its sprite is at least half opaque is "inside the mask" for every renderer of the same camera.
class SpriteMask : public SpriteRenderer {
public:
    explicit SpriteMask(Sprite sprite = {});

private:
    bool isMask() const final { return true; }
};

}  // namespace twofold
