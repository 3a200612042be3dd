/*
 * Builds the band as a strip of quads. Draw first measures how far along the line each point lies,
 * which sets its width, colour and u. Each point then becomes a cross-section of four vertices,
 * and three quads join it to the section before: a solid one between two that fade out.
 */
#include "platform/render/LineRenderer.h"

namespace twofold {
namespace {

// A sharp bend would otherwise throw its corner far out.
constexpr float MAX_CORNER_STRETCH = 2;

Vec2 Direction(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2(0);
}

// From a point to the band's left edge, for a half width of one.
Vec2 EdgeOffset(const std::vector<Vec3>& points, std::size_t i) {
    // A missing neighbour counts as zero, so an end point takes the direction of its only segment.
    const Vec2 in = i > 0 ? Direction(points[i] - points[i - 1]) : Vec2(0);
    const Vec2 out = i + 1 < points.size() ? Direction(points[i + 1] - points[i]) : Vec2(0);
    // A line that turns straight back has directions that cancel out, which leaves nothing to
    // normalize.
    const Vec2 along = in + out == Vec2(0) ? in : Direction(in + out);
    // At a right-angle bend the cosine is about 0.71, so the corner moves out by 1.41 half widths
    // and the band keeps its width. The floor of 0.5 limits that to 2 and prevents a division by
    // zero.
    const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / MAX_CORNER_STRETCH});
    return Vec2(-along.y, along.x) / cosine;
}

using CrossSection = std::array<Vertex, 4>;

// From right to left. Both edges fade out over one pixel, and a band thinner than that grows faint instead.
CrossSection Across(Vec3 point, Vec2 edgeOffset, float width, float pixel, float u, Color color) {
    // A width of a quarter pixel is drawn one pixel wide at a quarter of the alpha, with both
    // inner vertices on the line itself.
    const float drawnWidth = std::max(width, pixel);
    const Vec3 inner(edgeOffset * (drawnWidth - pixel) / 2.0f, 0);
    const Vec3 outer(edgeOffset * (drawnWidth + pixel) / 2.0f, 0);
    const Color solid = color.WithAlpha(color.a * width / drawnWidth);
    const Color clear = color.WithAlpha(0);
    return {{{point - outer, {u, 0}, clear},
             {point - inner, {u, 0}, solid},
             {point + inner, {u, 1}, solid},
             {point + outer, {u, 1}, clear}}};
}

}  // namespace

void LineRenderer::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    BoundsChanged();
}

void LineRenderer::SetWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
    BoundsChanged();
}

Rect LineRenderer::bounds() const {
    if (points_.empty()) return {};
    Rect box{points_.front(), points_.front()};
    for (const Vec3& point : points_) box = box.Union({point, point});
    const float margin = std::max(std::abs(startWidth_), std::abs(endWidth_)) / 2 * MAX_CORNER_STRETCH;
    return {box.min - margin, box.max + margin};
}

void LineRenderer::Draw(Batcher& batcher) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points_.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points_[i - 1], points_[i]));
    }
    // Covers no points, one point and points that all coincide, since the total length is a
    // divisor below.
    if (!(distances.back() > 0)) return;

    CrossSection last;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const float t = distances[i] / distances.back();
        Mat4 place(1);
        place[3] = Vec4(points_[i], 1);
        const CrossSection next = Across(points_[i], EdgeOffset(points_, i), Lerp(startWidth_, endWidth_, t),
                                         1 / batcher.PixelsPerUnit(place).x, t, Lerp(startColor, endColor, t));
        for (std::size_t rail = 0; i > 0 && rail + 1 < next.size(); ++rail) {
            batcher.AddQuad(material.mainTexture, material, {last[rail], next[rail], next[rail + 1], last[rail + 1]});
        }
        last = next;
    }
}

}  // namespace twofold
