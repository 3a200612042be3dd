// Scenery without edges. Each works out what the camera sees of its own space and fills just that, so it holds at any
// aspect, turn and zoom, and costs nothing in a frame that is not drawn.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "effects/backdrop/SceneryPiece.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace twofold {

class EndlessRenderer : public Renderer {
public:
    Rect bounds() const final;

protected:
    // In the object's own space.
    Rect SeenBy(const Batcher& batcher) const;
};

// Colours from the top of the resting view to its bottom; the first and the last go on beyond.
class SkyGradient final : public EndlessRenderer {
public:
    explicit SkyGradient(std::span<const Color> colours);

    void BlendTo(std::span<const Color> colours, Transition transition);
    void Draw(Batcher& batcher) override;

private:
    // Two to five, and seven, evenly spread colours all fall on these.
    using Stops = std::array<Color, 13>;
    static Stops Spread(std::span<const Color> colours);

    Stops stops_;
    Tween blend_;
};

// A picture repeated sideways, standing on the object's origin.
class SceneryStrip final : public EndlessRenderer {
public:
    explicit SceneryStrip(Sprite sprite) : sprite_(std::move(sprite)) {}

    void Draw(Batcher& batcher) override;
    // Always at its resting size, so that a zoom never has it rasterised again in the middle of a song.
    const TexturePtr& Rasterised(const Batcher& batcher) const;

    // Fill all that lies under it and over it.
    std::optional<Color> below;
    std::optional<Color> above;

private:
    Sprite sprite_;
};

// Stars, snow, fireflies: small sprites on a patch that repeats in both directions.
class SpeckField final : public EndlessRenderer {
public:
    static constexpr Vec2 PATCH{26, 14};

    struct Speck {
        Vec2 position{0};
        Vec2 velocity{0};
        float size = 0;  // the sprite's width
        float phase = 0;
        float rotation = 0;
        float spin = 0;  // degrees per second
        Color color = Colors::White;
    };

    explicit SpeckField(Sprite sprite) : sprite_(std::move(sprite)) {}

    void Draw(Batcher& batcher) override;

    std::vector<Speck> specks;
    float twinkle = 0;  // the share of its opacity that a speck loses and regains
    float wobble = 0;   // how far it strays from its line
    // Specks fade out as they near this height of the view.
    std::optional<float> horizon;

private:
    void DrawSpeck(Batcher& batcher, const Speck& speck, Vec2 position, float opacity) const;

    Sprite sprite_;
};

// Draws nothing, but keeps the pictures below its object rasterised, so that none stalls a frame when it comes into
// view.
class SceneryPreloader final : public EndlessRenderer {
public:
    void Draw(Batcher& batcher) override;

private:
    struct Picture {
        Sprite sprite;
        Vec2 size;  // the largest in which it is placed
    };

    void OnWake() override;

    std::vector<Picture> pictures_;
    std::vector<Handle<SceneryStrip>> strips_;
};

}  // namespace twofold
