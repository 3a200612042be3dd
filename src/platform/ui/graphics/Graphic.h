// The base of what is drawn in a box. The graphics of one object draw in the order they were added.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/ui/Element.h"

namespace twofold {
class Batcher;
}

namespace twofold::ui {

struct PaintContext {
    Batcher& batcher;
    Rect rect;         // of the box, in its own space
    Mat4 toWorld{1};   // what the batcher takes
    Mat4 toPixels{1};  // of the target
    float alpha = 1;   // of the groups above

    // Moves the edges onto whole pixels, between which they would blur. A turned box is left as it is.
    Rect Snapped(const Rect& local) const;
};

class Graphic : public Element {
public:
    Color color = Colors::White;
    // Multiplies the colour. Controls set it to show their state.
    Color tint = Colors::White;
    Material material;

    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Paint(const PaintContext& context) const = 0;

protected:
    Color ShownColor(float groupAlpha) const { return color * tint * Colors::White.WithAlpha(groupAlpha); }

    // Subclasses that override this call it too.
    void OnWake() override { box().parts.graphics.emplace_back(this); }
};

}  // namespace twofold::ui
