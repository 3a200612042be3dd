// The root of an interface: it draws the boxes below it, parents first, and offers them to the pointer. A disabled
// canvas does neither. A canvas below another one stands on its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Element.h"

namespace twofold {
class Camera;
class Overlay;
}  // namespace twofold

namespace twofold::ui {

// Decides how many pixels a unit of an overlay canvas covers.
class CanvasScaler final : public Component {
public:
    Vec2 referenceSize{1280, 720};
    // 0 keeps the reference width and 1 the height. Unset keeps whichever lets all of the reference size show.
    std::optional<float> match;

    float ScaleFor(Vec2 screenSize) const;
};

class Canvas final : public Element {
public:
    enum class Space { Screen, World };

    // Covers the screen, over all cameras, and comes with a scaler. World positions below it are screen pixels.
    static Canvas& CreateOverlay(std::string name, int sortingOrder = 0, SceneObject* parent = nullptr);
    // Drawn by cameras among the sprites. `size` is in interface units, each `unitSize` world units long.
    static Canvas& CreateInWorld(std::string name, Vec2 size, float unitSize = 0.01f, SceneObject* parent = nullptr);

    // Without a scaler on its object, a unit of a screen canvas is a pixel.
    explicit Canvas(Space space = Space::Screen);
    ~Canvas() override;

    // The running ones, front first.
    static std::vector<Canvas*> All();

    Space space() const { return space_; }
    CanvasScaler& scaler() const { return object().Require<CanvasScaler>(); }
    // Takes world positions to screen pixels; empty when no camera shows this world canvas on the screen.
    std::optional<Mat4> WorldToScreen() const;

    // Follows the screen, the scaler and the sorting fields. Runs every frame.
    void Refresh();

    // Higher is in front: among the overlays, or among the sprites of `sortingLayer`.
    int sortingOrder = 0;
    SortingLayer sortingLayer = SortingLayer::Default;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CoverScreen();

    Space space_;
    std::unique_ptr<Overlay> overlay_;
    Handle<Renderer> renderer_;
};

}  // namespace twofold::ui
