// A custom level's background image: fitted to the view, at its own size or tiled, and repeated around the camera
// when it loops. It also keeps the images that background events will show.
#pragma once

#include <array>

#include "levels/custom/media/scrExtImgHolder.h"

namespace twofold {

class Camera;
class scrParallax;
class SpriteRenderer;

class scrCustomBackgroundSprite final : public scrExtImgHolder {
public:
    static inline Handle<scrCustomBackgroundSprite> instance;

    scrCustomBackgroundSprite() { instance = this; }

    // An empty path, like a file that fails, leaves `baseSprite` empty.
    void SetBaseSprite(const std::filesystem::path& filePath);
    // `scale` counts only without `fitScreen`.
    void SetCustomBG(const Sprite& sprite, Color color, bool tiled, bool looping, bool fitScreen, float scale,
                     bool lockRot);
    void ShowNoImage() { SetCustomBG({}, Colors::White, false, true, true, 1, false); }
    // At 1 the image moves with the camera, at 0 with the track.
    void SetParallax(Vec2 multipliers);

    // The level's own image.
    Sprite baseSprite;
    // Made when it wakes.
    Handle<SpriteRenderer> displayedSprite;
    // Set by the scene.
    Handle<Camera> gameCam;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    int updateOrder() const override;

    // Both return the distance after which the picture repeats.
    Vec2 LayOutTiles(Vec2 view);
    Vec2 LayOutCopies(Vec2 cell);
    void WrapAroundCamera(Vec2 period);

    std::array<Handle<SpriteRenderer>, 8> loopSprites_;
    Handle<scrParallax> parallax_;
    bool tiled_ = false;
    bool looping_ = true;
    bool fitScreen_ = true;
    bool lockRot_ = false;
};

}  // namespace twofold
