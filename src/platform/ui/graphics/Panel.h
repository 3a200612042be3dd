// A rounded rectangle with a border and a soft shadow. It is made of triangles, so it is sharp at every size.
#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace twofold::ui {

class Panel final : public Graphic {
public:
    // A radius that rounds the short sides completely.
    static constexpr float PILL = 1e6f;

    explicit Panel(Color fill = Colors::White, float radius = 0) : cornerRadius(radius) { color = fill; }

    float cornerRadius;

    // The border lies inside the box. A hollow panel is its border alone, drawn in `color`.
    float borderWidth = 0;
    Color borderColor = Colors::White;
    Color borderTint = Colors::White;
    bool hollow = false;

    // Also serves as a glow.
    Color shadowColor = Colors::Clear;
    float shadowBlur = 0;
    Vec2 shadowOffset{0};

    void Paint(const PaintContext& context) const override;

private:
    void PaintShadow(const PaintContext& context, float pixelsPerUnit) const;
};

}  // namespace twofold::ui
