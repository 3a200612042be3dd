// Pictures in a box: sprites, and plain textures.
#pragma once

#include "platform/render/Batcher.h"
#include "platform/ui/graphics/Graphic.h"

namespace twofold::ui {

// How an image is cut when its fill amount is below 1.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class Image final : public Graphic {
public:
    explicit Image(Sprite shown = {}, Color shade = Colors::White) : sprite(std::move(shown)) { color = shade; }

    // Without one the box is filled with the colour.
    Sprite sprite;
    // A pixel of the sprite's borders and tiles is one interface unit.
    DrawMode mode = DrawMode::Plain;
    // Shrinks the picture, about the box's centre, to the sprite's proportions.
    bool keepAspect = false;
    // Sharper at rest, but slow movement goes in steps.
    bool snapsToPixels = false;

    // A partly filled image is drawn plain.
    float fillAmount = 1;
    FillMode fillMode = FillMode::FromLeft;
    // Where a radial fill starts, clockwise from the top.
    float fillStartDegrees = 0;

    // Gives the box the sprite's own size.
    void UseSpriteSize() { box().SetSize(sprite.pixelSize()); }

    void Paint(const PaintContext& context) const override;
};

class RawImage final : public Graphic {
public:
    // Without one nothing is drawn.
    TexturePtr texture;
    Rect uv{Vec2(0), Vec2(1)};

    void Paint(const PaintContext& context) const override;
};

}  // namespace twofold::ui
