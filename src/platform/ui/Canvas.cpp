/*
 * Keeps canvases sized and sorted and connects them to rendering. A screen canvas paints through
 * an overlay that exists while it is enabled; a world canvas paints through a renderer added to
 * its object on waking and switched on and off with it. Both end in PaintCanvas. The list of
 * running canvases, kept by OnEnable and OnDisable, is what All() sorts from front to back.
 */
#include "platform/ui/Canvas.h"

#include <ranges>
#include <tuple>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/ui/CanvasWalk.h"

namespace twofold::ui {
namespace {

// Oldest first.
std::vector<Canvas*> runningCanvases;

class CanvasOverlay final : public Overlay {
public:
    explicit CanvasOverlay(const Canvas& canvas) : canvas_(canvas) {}

    int overlayOrder() const override { return canvas_.sortingOrder; }
    void DrawOverlay(Batcher& batcher) override { PaintCanvas(canvas_, batcher); }

private:
    const Canvas& canvas_;
};

class WorldCanvasView final : public Renderer {
public:
    explicit WorldCanvasView(const Canvas& canvas) : canvas_(canvas) {}

    // Boxes may lie anywhere outside their canvas, so they are culled one by one instead.
    Rect bounds() const override { return Rect::Around(transform().position(), Vec2(REACH_UNITS)); }
    void Draw(Batcher& batcher) override {
        if (canvas_) PaintCanvas(*canvas_, batcher);
    }

private:
    static constexpr float REACH_UNITS = 1000;

    // A handle, tested before drawing, because this view is a component of its own and may outlast
    // the canvas.
    Handle<const Canvas> canvas_;
};

// The main camera comes first if its mask has the layer's bit; otherwise the last listed camera
// that shows the layer and draws to no texture.
const Camera* CameraShowing(int layer) {
    const auto shows = [layer](const Camera* camera) { return camera && (camera->cullingMask >> layer & 1); };
    if (const Camera* main = Camera::Main(); shows(main)) return main;
    const std::vector<Camera*> cameras = Camera::All();
    for (const Camera* camera : cameras | std::views::reverse) {
        if (shows(camera) && !camera->targetTexture) return camera;
    }
    return nullptr;
}

}  // namespace

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceSize;
    // A 1920 by 1440 screen over 1280 by 720 has the ratios 1.5 and 2. Unset gives 1.5, and a
    // match of 0.5 gives the root of 3, about 1.73.
    if (!match) return std::min(ratio.x, ratio.y);
    // Blended as logarithms, so that twice the width and half the height cancel out.
    return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

Canvas& Canvas::CreateOverlay(std::string name, int sortingOrder, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    Box::Of(object).IgnoreLayout();
    // Added ahead of the canvas, whose first Refresh would otherwise find no scaler and use a
    // scale of 1.
    object.Add<CanvasScaler>();
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Refresh();
    return canvas;
}

Canvas& Canvas::CreateInWorld(std::string name, Vec2 size, float unitSize, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    Box::Of(object).SetSize(size);
    object.SetLocalScale(unitSize);
    return object.Add<Canvas>(Space::World);
}

Canvas::Canvas(Space space) : space_(space) {}

// Defined here because the header only declares Overlay, and deleting one needs the whole type.
Canvas::~Canvas() = default;

std::vector<Canvas*> Canvas::All() {
    // Newest first, which the stable sort keeps among equals. Overlays precede world canvases and
    // share one constant layer, so their order alone decides between them.
    std::vector<Canvas*> canvases(runningCanvases.rbegin(), runningCanvases.rend());
    std::ranges::stable_sort(canvases, std::greater(), [](const Canvas* canvas) {
        const bool overlay = canvas->space_ == Space::Screen;
        return std::tuple(overlay, overlay ? SortingLayer::Default : canvas->sortingLayer, canvas->sortingOrder);
    });
    return canvases;
}

std::optional<Mat4> Canvas::WorldToScreen() const {
    // World positions below a screen canvas are pixels already.
    if (space_ == Space::Screen) return Mat4(1);
    const Camera* camera = CameraShowing(object().layer);
    if (!camera) return std::nullopt;
    return ToPixels(camera->viewProjection(), Screen::size());
}

void Canvas::Refresh() {
    if (space_ == Space::Screen) CoverScreen();
    if (!renderer_) return;
    renderer_->sortingLayer = sortingLayer;
    renderer_->sortingOrder = sortingOrder;
}

void Canvas::CoverScreen() {
    // At least one pixel each way, since a scale of zero would be divided by below.
    const Vec2 screen = glm::max(Vec2(Screen::size()), Vec2(1));
    const CanvasScaler* scaler = object().Get<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    // The parent's scale is divided out again, which a zero on either axis rules out; the canvas
    // then stays as it was.
    const Vec2 inherited = object().parent() ? Vec2(object().parent()->scale()) : Vec2(1);
    if (inherited.x * inherited.y == 0) return;

    // At 1920 by 1080 and a scale of 1.5 the box is 1280 by 720 units, centred on pixel (960,
    // 540). Under a parent scaled by 2 the local scale is 0.75.
    box().SetSizeDelta(screen / scale);
    object().SetLocalScale(scale / inherited);
    object().SetRotation(0);
    object().SetPosition(Vec3(screen * 0.5f, 0));
}

void Canvas::OnWake() {
    box().parts.isCanvas = true;
    if (space_ == Space::Screen) return;
    renderer_ = &object().Add<WorldCanvasView>(*this);
    // Stays off until OnEnable, so that nothing is drawn for a canvas that is not running.
    renderer_->SetEnabled(false);
}

void Canvas::OnEnable() {
    // A canvas enabled again goes to the end and so counts as the newest.
    runningCanvases.push_back(this);
    Refresh();
    if (space_ == Space::Screen) overlay_ = std::make_unique<CanvasOverlay>(*this);
    if (renderer_) renderer_->SetEnabled(true);
}

void Canvas::OnDisable() {
    std::erase(runningCanvases, this);
    overlay_.reset();
    if (renderer_) renderer_->SetEnabled(false);
}

}  // namespace twofold::ui
