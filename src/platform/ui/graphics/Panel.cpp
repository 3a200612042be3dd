/*
 * Draws a rounded rectangle as strips of triangles between outlines, one inside the other.
 * Panel::Paint works in the box's units but asks the batcher for the pixel scale, so that the
 * edges of fill and border fade over one pixel at any size. The shadow goes first, then the fill,
 * then the border, each over what came before. RoundedShape holds the geometry, and each Draw call
 * brings the insets and colours of its outlines.
 */
#include "platform/ui/graphics/Panel.h"

#include <initializer_list>

#include "platform/render/Batcher.h"

namespace twofold::ui {
namespace {

// An outline that runs `inset` inside the shape's own. Colours blend from one to the next.
struct Contour {
    float inset = 0;
    Color color;
};

class RoundedShape {
public:
    // Half the shorter side limits the radius, which is how PILL gives half circles. Corners that
    // are larger on screen get more segments: 16 pixels give 1.6 * 4 = 6.4, so 7.
    RoundedShape(const Rect& rect, float radius, float pixelsPerUnit)
        : rect_(rect),
          halfBreadth_(std::min(rect.width(), rect.height()) / 2),
          radius_(std::clamp(radius, 0.0f, halfBreadth_)),
          segments_(std::clamp(CeilToInt(1.6f * std::sqrt(radius_ * pixelsPerUnit)), 1, MAX_SEGMENTS)) {}

    // `solid` also fills what lies inside the last contour.
    void Draw(const PaintContext& context, const Material& material, std::initializer_list<Contour> contours,
              bool solid) const {
        // The buffers keep their capacity from call to call. Being shared, they rule out drawing
        // on two threads at once.
        static std::vector<Vertex> vertices;
        static std::vector<std::uint32_t> indices;
        vertices.clear();
        indices.clear();

        for (const Contour& contour : contours) Trace(contour, vertices);
        const auto perContour = static_cast<std::uint32_t>(4 * (segments_ + 1));
        const auto last = static_cast<std::uint32_t>(vertices.size()) - perContour;
        for (std::uint32_t i = 0; i < last; ++i) {
            const std::uint32_t next = i % perContour == perContour - 1 ? i + 1 - perContour : i + 1;
            indices.insert(indices.end(), {i, next, next + perContour, i, next + perContour, i + perContour});
        }
        // The inside is cut into bands from side to side.
        for (std::uint32_t a = last, b = last + perContour - 1; solid && a + 1 < b; ++a, --b) {
            // With 8 points the bands are 0 1 6 7, then 1 2 5 6, then 2 3 4 5.
            indices.insert(indices.end(), {a, a + 1, b - 1, a, b - 1, b});
        }
        context.batcher.AddTriangles(nullptr, material, context.toWorld, vertices, indices);
    }

private:
    static constexpr int MAX_SEGMENTS = 24;

    void Trace(const Contour& contour, std::vector<Vertex>& vertices) const {
        // Each outline gets the same number of points, even at radius 0, because Draw joins them
        // by index. With a radius of 10, an inset of 4 leaves 6 about the same centres, and an
        // inset of 12 gives a sharp corner. A square shape stays square when it grows.
        const float inset = std::min(contour.inset, halfBreadth_);
        const float radius = radius_ > 0 ? std::max(radius_ - inset, 0.0f) : 0;
        const Rect centres = Insets(inset + radius).Shrink(rect_);
        const Vec2 corners[] = {
            centres.max, {centres.min.x, centres.max.y}, centres.min, {centres.max.x, centres.min.y}};
        const Vec2 turn = Rotated({1, 0}, 90.0f / static_cast<float>(segments_));
        Vec2 start(1, 0);
        for (const Vec2 centre : corners) {
            Vec2 direction = start;
            for (int i = 0; i <= segments_; ++i) {
                vertices.push_back({Vec3(centre + direction * radius, 0), Vec2(0.5f), contour.color});
                direction = direction.x * turn + direction.y * Vec2(-turn.y, turn.x);
            }
            // An exact quarter turn, so that rounding errors of the steps above don't carry over
            // to the next corner.
            start = {-start.y, start.x};
        }
    }

    // The constructor relies on this order: the radius is computed from the half breadth, and the
    // segments from the radius.
    Rect rect_;
    float halfBreadth_;
    float radius_;
    int segments_;
};

}  // namespace

void Panel::Paint(const PaintContext& context) const {
    const Vec2 scale = context.batcher.PixelsPerUnit(context.toWorld);
    const float pixelsPerUnit = std::min(scale.x, scale.y);
    if (context.rect.empty() || !(pixelsPerUnit > 0.01f)) return;

    const Rect rect = context.Snapped(context.rect);
    const RoundedShape shape(rect, cornerRadius, pixelsPerUnit);
    const float half = 0.5f / pixelsPerUnit;  // edges fade over one pixel
    const Color fill = hollow ? Colors::Clear : ShownColor(context.alpha);
    const Color line = hollow ? ShownColor(context.alpha) : borderColor * borderTint * Color{1, 1, 1, context.alpha};
    const bool bordered = borderWidth > 0 && line.a > 0;
    // Whole pixels, at least one: a width of 1.4 at 2 pixels per unit makes 2.8, so 3 pixels or
    // 1.5 units.
    const float border = std::max(std::round(borderWidth * pixelsPerUnit), 1.0f) / pixelsPerUnit;

    if (shadowColor.a > 0) PaintShadow(context, pixelsPerUnit);
    if (fill.a > 0) {
        // Under an opaque border the fill stops short, or it would tinge the outer edge.
        const float edge = bordered && line.a >= 1 ? half : 0;
        shape.Draw(context, material, {{edge - half, fill.WithAlpha(0)}, {edge + half, fill}}, true);
    }
    if (bordered) {
        const Color clear = line.WithAlpha(0);
        // For a border of one pixel the two middle outlines coincide, and the line is just its two
        // fades.
        shape.Draw(context, material, {{-half, clear}, {half, line}, {border - half, line}, {border + half, clear}},
                   false);
    }
}

void Panel::PaintShadow(const PaintContext& context, float pixelsPerUnit) const {
    const auto shade = [&](float strength) { return shadowColor.WithAlpha(shadowColor.a * context.alpha * strength); };
    const Rect rect{context.rect.min + shadowOffset, context.rect.max + shadowOffset};
    const float blur = shadowBlur;
    // The innermost outline lies one blur inside the shadow, so after a shift of at most half a
    // blur an opaque fill still covers the hole.
    const bool coreIsHidden = !hollow && ShownColor(context.alpha).a >= 1 && glm::length(shadowOffset) <= blur / 2;
    RoundedShape(rect, cornerRadius + blur / 2, pixelsPerUnit)
        .Draw(context, material,
              {{-blur, shade(0)},
               {-blur * 0.6f, shade(0.08f)},
               {-blur * 0.25f, shade(0.35f)},
               {blur / 4, shade(0.9f)},
               {blur, shade(1)}},
              !coreIsHidden);
}

}  // namespace twofold::ui
