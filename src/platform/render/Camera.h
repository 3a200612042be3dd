// A view of the world. It looks along its object's +z, so what has a greater z is further away. Enabled cameras draw
// one over another in order of depth. Screen positions are pixels from the bottom left.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderTexture.h"
#include "platform/scene/SceneObject.h"

namespace twofold {

enum class ClearMode {
    SolidColor,
    Nothing,  // draws over the cameras before it or, when it is the first, over the last frame
};

class Camera : public Component {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFF;

    // The enabled ones, in drawing order.
    static std::vector<Camera*> All();
    // The enabled camera tagged "MainCamera", or else the last to draw to the screen; null when there is none.
    static Camera* Main();

    // Of its target texture, or else of the screen.
    IVec2 pixelSize() const;
    float aspect() const;
    Mat4 viewProjection() const;
    Vec3 forward() const { return cameraToWorld()[2]; }
    // A box around all that it can see; unbounded for a perspective or tilted camera.
    Rect visibleBounds() const;

    Vec2 WorldToScreen(Vec3 point) const;
    // The point of the plane z = `worldZ` that is seen there.
    Vec3 ScreenToWorld(Vec2 pixels, float worldZ = 0) const;

    // Draws into its target texture now, enabled or not. Throws when it has none.
    void Render();

    float orthographicSize = 5;  // half the view's height
    bool perspective = false;
    float fieldOfViewDegrees = 60;  // from bottom to top
    float depth = 0;
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor = Colors::Black;
    std::uint32_t cullingMask = ALL_LAYERS;  // bit n shows the objects of layer n
    RenderTexturePtr targetTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Its place and direction, without its object's scale.
    Mat4 cameraToWorld() const;
    // Half of what it sees: in world units or, in perspective, one unit away.
    Vec2 halfView() const;
};

}  // namespace twofold
