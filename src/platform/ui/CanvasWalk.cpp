/*
 * Draws a canvas, finds the box under a point and works out how much of a box shows. Painting and
 * picking go down the same tree through the same child filter, but in opposite orders: a box is
 * painted before its children, first to last, and picked after them, last to first, so that what
 * was drawn on top is found first. Exposure climbs instead, from the box to the nearest canvas.
 * The batcher's clip is shared by a whole paint, so a branch that narrows it puts it back.
 */
#include "platform/ui/CanvasWalk.h"

#include <ranges>

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Control.h"

namespace twofold::ui {
namespace {

// Room for what graphics draw outside their box: shadows, outlines and spilled text.
constexpr float OVERDRAW_UNITS = 256;

// A walk enters the active children that are no canvases of their own. They need not have a box.
struct Child {
    explicit Child(SceneObject& object) : box(object.active() ? object.Get<Box>() : nullptr) {
        entered = object.active() && !(box && box->parts.isCanvas);
    }

    Box* box;
    bool entered;
};

class Painter {
public:
    explicit Painter(Batcher& batcher)
        : batcher_(batcher), worldToPixels_(ToPixels(batcher.viewProjection(), batcher.targetSize())) {}

    void PaintBranch(const SceneObject& object, Box* box, float alpha) {
        const std::optional<Rect> outerClip = batcher_.clip();
        if (box) {
            // Passed on by value, so siblings are unaffected: a group of 0.5 inside one of 0.5
            // paints at 0.25.
            if (box->parts.group) alpha *= box->parts.group->alpha;
            if (!(alpha > 0)) return;
            if (box->parts.control) box->parts.control->UpdateLook();
            PaintGraphics(*box, alpha);
            // The box's own graphics are already painted under the outer clip; only its children
            // are narrowed. Clip changes nothing when it returns false, so there is nothing to put
            // back.
            if (box->clipsChildren && !Clip(*box)) return;
        }
        for (SceneObject* child : object.children()) {
            if (const Child found(*child); found.entered) PaintBranch(*child, found.box, alpha);
        }
        if (box && box->clipsChildren) batcher_.SetClip(outerClip);
    }

private:
    Rect Window() const { return batcher_.clip().value_or(Rect{Vec2(0), Vec2(batcher_.targetSize())}); }

    void PaintGraphics(const Box& box, float alpha) {
        if (box.parts.graphics.empty()) return;
        const Mat4& toWorld = box.transform().localToWorld();
        const PaintContext context{batcher_, box.rect(), toWorld, worldToPixels_ * toWorld, alpha};
        // The negative inset grows the box: one 100 units wide is tested as 612.
        const Rect reach = Insets(-OVERDRAW_UNITS).Shrink(context.rect);
        // Under an affine projection this w stays 1. Otherwise the bounds are not relied on and
        // the graphics are painted untested.
        const bool inPerspective = context.toPixels[3].w != 1;
        if (!inPerspective && !TransformedBounds(context.toPixels, reach).Overlaps(Window())) return;
        for (const Handle<Graphic>& graphic : box.parts.graphics) {
            if (graphic && graphic->running()) graphic->Paint(context);
        }
    }

    // False when nothing would be left to see.
    bool Clip(const Box& box) {
        // A turned box clips to the upright rectangle around it, while picking tests its true
        // shape in local space.
        const Rect pixels = TransformedBounds(worldToPixels_ * box.transform().localToWorld(), box.rect());
        const Rect window = Window().Intersection(pixels);
        if (!window.empty()) batcher_.SetClip(window);
        return !window.empty();
    }

    Batcher& batcher_;
    Mat4 worldToPixels_;
};

struct Picker {
    Box* PickIn(const SceneObject& object, Box* box) const {
        if (box && box->parts.group && !box->parts.group->takesPointer) return nullptr;
        if (box && box->clipsChildren && !Covers(*box)) return nullptr;
        for (SceneObject* child : object.children() | std::views::reverse) {
            const Child found(*child);
            if (Box* picked = found.entered ? PickIn(*child, found.box) : nullptr) return picked;
        }
        // Reached only when no child was picked. An explicit takesPointer wins over whether a
        // listener has been enabled here.
        return box && box->takesPointer.value_or(box->parts.listens) && Covers(*box) ? box : nullptr;
    }

    bool Covers(const Box& box) const {
        const std::optional<Vec2> local = Unproject(worldToScreen * box.transform().localToWorld(), pixels);
        return local && box.rect().Contains(*local);
    }

    Mat4 worldToScreen;
    Vec2 pixels;
};

}  // namespace

Mat4 ToPixels(const Mat4& viewProjection, IVec2 targetSize) {
    const Vec2 half = Vec2(targetSize) * 0.5f;
    // Maps -1..1 to the target: at a width of 800, -1 becomes 0, 0 becomes 400 and 1 becomes 800.
    return Mat4({half.x, 0, 0, 0}, {0, half.y, 0, 0}, {0, 0, 1, 0}, {half.x, half.y, 0, 1}) * viewProjection;
}

void PaintCanvas(const Canvas& canvas, Batcher& batcher) {
    Painter(batcher).PaintBranch(canvas.object(), &canvas.box(), 1);
}

Box* PickBox(const Canvas& canvas, Vec2 pixels) {
    const std::optional<Mat4> worldToScreen = canvas.WorldToScreen();
    return worldToScreen ? Picker{*worldToScreen, pixels}.PickIn(canvas.object(), &canvas.box()) : nullptr;
}

std::optional<Exposure> ExposureOf(const Box& box) {
    Exposure exposure{.window = {Vec2(0), Vec2(Screen::size())}};
    for (const SceneObject* object = &box.object(); object; object = object->parent()) {
        const Box* above = object->Get<Box>();
        if (!above) continue;
        if (above->parts.group) exposure.alpha *= above->parts.group->alpha;
        // A box clips its children, not itself, so its own clipping doesn't count here.
        if (above->clipsChildren && above != &box) exposure.window = exposure.window.Intersection(above->ScreenRect());
        if (const Canvas* canvas = object->Get<Canvas>()) {
            return canvas->running() ? std::optional(exposure) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace twofold::ui
