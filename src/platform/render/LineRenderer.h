// A band through a list of points, whose width and colour change evenly from its start to its end.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace twofold {

class LineRenderer : public Renderer {
public:
    // In the world, wherever the object is.
    const std::vector<Vec3>& points() const { return points_; }
    void SetPoints(std::vector<Vec3> points);

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidths(float start, float end);

    Rect bounds() const override;
    // The texture's u runs along the line and its v across.
    void Draw(Batcher& batcher) override;

    Color startColor = Colors::White;
    Color endColor = Colors::White;

private:
    std::vector<Vec3> points_;
    float startWidth_ = 1;
    float endWidth_ = 1;
};

}  // namespace twofold
