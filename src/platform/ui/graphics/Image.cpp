/*
 * Turns a sprite or a texture into calls on the batcher. A full image goes out as one sprite in
 * its draw mode. A partly filled one is first cut in the unit square: FilledPart returns a fan of
 * points, and Image::Paint maps each point both into the rectangle and into the texture, so the
 * picture is cropped and not squeezed.
 */
#include "platform/ui/graphics/Image.h"

namespace twofold::ui {
namespace {

// A convex or star-shaped piece of the unit square, as a fan about its first point.
using Fan = std::vector<Vec2>;

// Where a ray from the centre, clockwise from the top, leaves the unit square.
Vec2 EdgePoint(float degrees) {
    // Dividing by the larger component stretches the direction to the edge of a square from -1 to
    // 1, which is then halved and moved. At 45 degrees (0.71, 0.71) becomes (1, 1), the top right
    // corner.
    const Vec2 direction = Rotated({0, 1}, -degrees);
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

Fan Sector(float fromDegrees, float sweepDegrees) {
    const float from = Wrap(fromDegrees, 360);
    Fan fan{Vec2(0.5f), EdgePoint(from)};
    // Each corner inside the sweep needs a point, or the outline would cut across it. From 0 over
    // 90 degrees the fan is the centre, (0.5, 1), (1, 1) and (1, 0.5).
    for (float corner = 45; corner < from + sweepDegrees; corner += 90) {
        if (corner > from) fan.push_back(EdgePoint(corner));
    }
    fan.push_back(EdgePoint(from + sweepDegrees));
    return fan;
}

Fan Strip(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Fan FilledPart(FillMode mode, float amount, float startDegrees) {
    switch (mode) {
        case FillMode::FromLeft: return Strip({0, 0}, {amount, 1});
        case FillMode::FromRight: return Strip({1 - amount, 0}, {1, 1});
        case FillMode::FromBottom: return Strip({0, 0}, {1, amount});
        case FillMode::FromTop: return Strip({0, 1 - amount}, {1, 1});
        case FillMode::Clockwise: return Sector(startDegrees, amount * 360);
        case FillMode::CounterClockwise: return Sector(startDegrees - amount * 360, amount * 360);
    }
    return {};
}

Rect Inscribed(const Rect& rect, Vec2 proportions) {
    const Vec2 scale = rect.size() / proportions;
    return Rect::Around(rect.centre(), proportions * std::min(scale.x, scale.y));
}

}  // namespace

void Image::Paint(const PaintContext& context) const {
    const Color shown = ShownColor(context.alpha);
    // Written as a negation, the last test also drops a fill amount that is not a number.
    if (shown.a <= 0 || context.rect.empty() || !(fillAmount > 0)) return;
    const Sprite& picture = sprite ? sprite : Sprite::White();
    Rect rect = keepAspect && sprite ? Inscribed(context.rect, sprite.pixelSize()) : context.rect;
    if (snapsToPixels) rect = context.Snapped(rect);
    if (fillAmount >= 1) {
        context.batcher.AddSprite(picture, material, context.toWorld, {rect, mode}, shown);
        return;
    }

    const SpriteView& view = picture.View(rect.size() * context.batcher.PixelsPerUnit(context.toWorld));
    std::vector<Vertex> vertices;
    for (const Vec2 point : FilledPart(fillMode, fillAmount, fillStartDegrees)) {
        vertices.push_back({Vec3(rect.min + rect.size() * point, 0), view.uv.min + view.uv.size() * point});
    }
    std::vector<std::uint32_t> indices;
    // Four points give the triangles 0 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < vertices.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    context.batcher.AddTriangles(view.texture, material, context.toWorld, vertices, indices, shown);
}

void RawImage::Paint(const PaintContext& context) const {
    const Color shown = ShownColor(context.alpha);
    if (texture && shown.a > 0) context.batcher.AddRect(texture, material, context.toWorld, context.rect, uv, shown);
}

}  // namespace twofold::ui
