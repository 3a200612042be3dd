// A picture with a size in the world, a pivot and slice borders. A cheap shared handle that may be empty.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace twofold {

// In the sprite's own pixels.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool operator==(const Borders&) const = default;
};

struct SpriteShape {
    Vec2 pivot{0.5f};  // as a fraction of the size, from the bottom left
    float pixelsPerUnit = 100;
    Borders borders;
};

// Where a sprite's pixels are at the moment.
struct SpriteView {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
};

// What stands behind a sprite: a texture, or a drawing that is rasterised when needed.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    virtual const SpriteView& View(Vec2 shownPixels, bool alone) = 0;

    std::string name;
    Vec2 pixelSize{0};
    SpriteShape shape;
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<SpriteSource> source) : source_(std::move(source)) {}

    // No texture gives an empty sprite.
    static Sprite FromTexture(const TexturePtr& texture, SpriteShape shape = {});
    static Sprite FromRegion(const TexturePtr& texture, IVec2 topLeft, IVec2 size, SpriteShape shape = {});
    // A white square of one world unit.
    static const Sprite& White();

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // These throw on an empty sprite.
    const std::string& name() const { return source().name; }
    const SpriteShape& shape() const { return source().shape; }
    Vec2 pixelSize() const { return source().pixelSize; }
    // In world units; the bounds lie around the pivot.
    Vec2 size() const { return pixelSize() / shape().pixelsPerUnit; }
    Rect bounds() const { return Rect::FromSize(-shape().pivot * size(), size()); }

    // Pixels sharp enough to show the whole sprite over `shownPixels` of the screen. Ask anew for each drawn frame.
    const SpriteView& View(Vec2 shownPixels) const { return source().View(shownPixels, false); }
    // The same outside any atlas, for repeating it or handing it to a material.
    const SpriteView& ViewAlone(Vec2 shownPixels) const { return source().View(shownPixels, true); }

private:
    friend class WeakSprite;

    SpriteSource& source() const;

    std::shared_ptr<SpriteSource> source_;
};

// Finds a sprite again without keeping it: empty once the last sprite of that picture is gone. For caches that hand
// out what others still hold, and nothing more.
class WeakSprite {
public:
    WeakSprite() = default;
    explicit WeakSprite(const Sprite& sprite) : source_(sprite.source_) {}

    Sprite Lock() const { return Sprite(source_.lock()); }
    bool expired() const { return source_.expired(); }

private:
    std::weak_ptr<SpriteSource> source_;
};

}  // namespace twofold
