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
    const Vec2 in = i > 0 ? Direction(points[i] - points[i - 1]) : Vec2(0);
    const Vec2 out = i + 1 < points.size() ? Direction(points[i + 1] - points[i]) : Vec2(0);
    const Vec2 along = in + out == Vec2(0) ? in : Direction(in + out);
    const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / MAX_CORNER_STRETCH});
    return Vec2(-along.y, along.x) / cosine;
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
    if (!(distances.back() > 0)) return;

    Vertex lastRight;
    Vertex lastLeft;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const float t = distances[i] / distances.back();
        const Vec3 offset(EdgeOffset(points_, i) * (Lerp(startWidth_, endWidth_, t) / 2), 0);
        const Color color = Lerp(startColor, endColor, t);
        const Vertex right{points_[i] - offset, {t, 0}, color};
        const Vertex left{points_[i] + offset, {t, 1}, color};
        if (i > 0) batcher.AddQuad(material.mainTexture, material, {lastRight, right, left, lastLeft});
        lastRight = right;
        lastLeft = left;
    }
}

}  // namespace twofold
