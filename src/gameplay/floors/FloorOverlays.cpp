/*
 * Draws what lies over and around a floor's tile: an icon, an arrow, their outlines and two glows.
 * Show brings everything in line with the current fields and has to be called again after they
 * change. Renderers are made only when first needed, and are later switched off rather than
 * removed.
 */
#include "gameplay/floors/FloorOverlays.h"

#include "gameplay/camera/Layers.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {
namespace {

// Indexed by Part, so the names must keep the order of that enum.
constexpr std::array PART_NAMES{"IconOutline", "Icon", "ArrowOutline", "Arrow"};
constexpr float ARROW_DISTANCE = 0.3f;

// Stays upright however its floor turns, at no cost in the frames in which it is not seen.
class UprightSprite final : public SpriteRenderer {
public:
    // The matrix takes only scale and position from the transform and leaves out the rotation. It
    // is built while drawing, so a turning floor needs no update of its own.
    void Draw(Batcher& batcher) override {
        if (!sprite()) return;
        const Vec3 scale = transform().scale();
        Mat4 matrix(1);
        matrix[0].x = scale.x;
        matrix[1].y = scale.y;
        matrix[3] = transform().localToWorld()[3];
        batcher.AddSprite(sprite(), material, matrix, {sprite().bounds()}, color);
    }

private:
    // The diagonal serves for both directions, 5 for a sprite of 3 by 4, so the upright picture
    // stays within its bounds at whatever angle the floor stands.
    Rect localBounds() const override {
        return Rect::Around(Vec2(0), Vec2(glm::length(SpriteRenderer::localBounds().size())));
    }
};

}  // namespace

// Sits on the floor's own object, beside the tile.
class FloorGlow final : public Renderer {
public:
    void Show(const Sprite& sprite, float scale, Color color, int order) {
        const Rect rect{sprite.bounds().min * scale, sprite.bounds().max * scale};
        // The exchange stores the new rectangle and compares the old one, so BoundsChanged is
        // called only for a real change.
        if (std::exchange(rect_, rect) != rect) BoundsChanged();
        sprite_ = sprite;
        // The colour goes into the material, and Draw passes white.
        material.color = color;
        sortingOrder = order;
    }

    void Draw(Batcher& batcher) override {
        batcher.AddSprite(sprite_, material, transform().localToWorld(), {rect_}, Colors::White);
    }

private:
    Rect localBounds() const override { return rect_; }

    Sprite sprite_;
    Rect rect_;
};

void FloorOverlays::Show(SceneObject& floor) {
    const Color white = Colors::White.WithAlpha(opacity);
    // An empty sprite hides the outline. On a tile with order 10 the outline gets 11 and the
    // picture 12, so the outline stays behind.
    ShowPart(floor, ICON_OUTLINE, outlined ? icon.outline : Sprite(), white, tileOrder + 1);
    ShowPart(floor, ICON, icon.picture, white, tileOrder + 2);
    ShowArrow(floor);
    if (glowing) PrepareGlows(floor);
    // One check is enough for both lights, since PrepareGlows makes them together. Once made, they
    // are updated even when glowing is off, which is how they get switched off.
    if (!topLight_) return;
    ShowGlow(*topLight_, topGlow, FloorArt::Get().topGlow, tileOrder + topGlowLift);
    ShowGlow(*bottomLight_, bottomGlow, FloorArt::Get().bottomGlow, SortingOrders::FLOOR_UNDERGLOW);
}

void FloorOverlays::PrepareGlows(SceneObject& floor) {
    if (topLight_) return;
    for (Handle<FloorGlow>* light : {&topLight_, &bottomLight_}) {
        *light = floor.Add<FloorGlow>();
        (*light)->SetEnabled(false);
    }
}

// The icon's renderer outlives its picture, so the picture decides whether there is an icon to
// speak of.
SpriteRenderer* FloorOverlays::iconRenderer() const {
    return icon.picture ? parts_[ICON].get() : nullptr;
}

bool FloorOverlays::Owns(const SpriteRenderer& renderer) const {
    return std::ranges::any_of(parts_, [&](const Handle<SpriteRenderer>& part) { return part == &renderer; });
}

SpriteRenderer* FloorOverlays::ShowPart(SceneObject& floor, Part part, const Sprite& sprite, Color color, int order) {
    // A reference into parts_, so that it is filled once MakePart has stored the new renderer.
    Handle<SpriteRenderer>& renderer = parts_[part];
    if (!sprite || color.a <= 0) {
        if (renderer) renderer->SetEnabled(false);
        return nullptr;
    }
    if (!renderer) MakePart(floor, part);
    renderer->SetEnabled(true);
    renderer->SetSprite(sprite);
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer.get();
}

// Among the parts made before it in their fixed order, so that the floor's children come in the same order whichever
// part it needed first.
void FloorOverlays::MakePart(SceneObject& floor, Part part) {
    SceneObject& child = floor.CreateChild(PART_NAMES[part]);
    parts_[part] = part == ICON || part == ICON_OUTLINE ? child.Add<UprightSprite>() : child.Add<SpriteRenderer>();
    // If the arrow exists and the icon comes later, the icon takes the arrow's place among the
    // children and the arrow moves back.
    for (std::size_t later = part + 1; later < PART_COUNT; ++later) {
        if (!parts_[later]) continue;
        child.SetSiblingIndex(parts_[later]->object().siblingIndex());
        return;
    }
}

// ShowPart returns null for a part it hides, and the loop skips it.
void FloorOverlays::ShowArrow(SceneObject& floor) {
    const Arrow shown = arrow.value_or(Arrow{});
    const Sprite outline = outlined ? shown.sprites.outline : Sprite();
    for (SpriteRenderer* renderer :
         {ShowPart(floor, ARROW_OUTLINE, outline, Colors::White.WithAlpha(opacity), tileOrder + 1),
          ShowPart(floor, ARROW, shown.sprites.picture, shown.color.WithAlpha(opacity), tileOrder + 2)}) {
        if (!renderer) continue;
        renderer->transform().SetLocalPosition(Rotated({ARROW_DISTANCE, 0}, shown.degrees));
        // The picture points up when unturned: at 90 degrees it sits above the centre with no
        // rotation, at 0 degrees to the right, turned by -90.
        renderer->transform().SetLocalRotation(shown.degrees - 90);
    }
}

void FloorOverlays::ShowGlow(FloorGlow& light, const Glow& glow, const Sprite& usual, int order) const {
    light.Show(glow.sprite ? glow.sprite : usual, glow.scale, glow.color, order);
    // A fully transparent glow is switched off, so it costs no drawing.
    light.SetEnabled(glowing && glow.color.a > 0);
}

}  // namespace twofold
