// What a floor shows besides its tile: an icon, a twirl's arrow, their outlines, and two glows. Most floors need none
// of them, so this keeps their state and makes each renderer when it is first seen.
#pragma once

#include <array>
#include <optional>

#include "gameplay/floors/FloorArt.h"
#include "platform/scene/SceneObject.h"

namespace twofold {

class FloorGlow;
class SpriteRenderer;

class FloorOverlays {
public:
    struct Glow {
        Color color;
        float scale = 1;
        Sprite sprite;  // empty for the usual one
    };

    struct Arrow {
        OutlinedSprite sprites;
        Color color;
        float degrees;  // where it lies around the floor's centre, counter-clockwise from the floor's own right

        bool operator==(const Arrow&) const = default;
    };

    static constexpr float TOP_GLOW_SCALE = 0.4f;

    // Makes the floor show the fields below.
    void Show(SceneObject& floor);
    void PrepareGlows(SceneObject& floor);
    // Null while there is none to show.
    SpriteRenderer* iconRenderer() const;
    bool Owns(const SpriteRenderer& renderer) const;

    OutlinedSprite icon;
    std::optional<Arrow> arrow;
    bool outlined = false;
    // Of the icon, the arrow and their outlines.
    float opacity = 1;
    bool glowing = false;
    Glow topGlow{Colors::White, TOP_GLOW_SCALE};
    Glow bottomGlow{Colors::White, 1};
    int tileOrder = 0;
    // How far above the tile the top glow is drawn.
    int topGlowLift = 3;

private:
    // In the order in which they are shown, and in which the floor keeps them.
    enum Part { ICON_OUTLINE, ICON, ARROW_OUTLINE, ARROW, PART_COUNT };

    void MakePart(SceneObject& floor, Part part);
    // Null for an empty sprite.
    SpriteRenderer* ShowPart(SceneObject& floor, Part part, const Sprite& sprite, Color color, int order);
    void ShowArrow(SceneObject& floor);
    void ShowGlow(FloorGlow& light, const Glow& glow, const Sprite& usual, int order) const;

    std::array<Handle<SpriteRenderer>, PART_COUNT> parts_;
    Handle<FloorGlow> topLight_;
    Handle<FloorGlow> bottomLight_;
};

}  // namespace twofold
