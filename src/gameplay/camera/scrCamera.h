// The play camera. Its position, rotation, background colour and zoom each move on their own clock, which others
// restart.
#pragma once

#include "foundation/KRVBase.h"
#include "platform/math/Color.h"

namespace twofold {

class Camera;

class scrCamera final : public KRVBase {
public:
    static constexpr float CameraZ = -10;
    // In place of a duration.
    static constexpr float KEEP_DURATION = -999;

    // Values of `positionState`: the fixed views of the menu world. 0 is none.
    static constexpr int moveToOrigin = 1;
    static constexpr int moveToLevels = 2;
    static constexpr int moveToDLC = 3;
    static constexpr int moveToXtra = 4;
    static constexpr int hopGem = 5;
    static constexpr int gemToXtra = 6;
    static constexpr int moveToChangingRoom = 7;
    static constexpr int xtraIsland = 8;
    static constexpr int moveCLS = 9;

    static inline Handle<scrCamera> instance;

    scrCamera() { instance = this; }

    // Back to how a run starts, but for the rotation.
    void Rewind();

    void SetXOffset(float offsetX) { offset.x = offsetX; }
    void SetYOffset(float offsetY) { offset.y = offsetY; }
    void ViewObjectInstant(const Transform& target, bool includeOffset = false);
    void Refocus(const Transform& target);
    void SetToFreeMode();

    // Degrees. Turns add up.
    void RotateSmooth(float angle);
    void SetRotAngleLerp(float from, float to, float duration);

    // Both end at the colour scheme's background.
    void FlashBg(Color from = Colors::White);
    void SetBgColour();

    void setCamSizeInstant(float size) { tosize = fromsize = size; }
    void setCamSizeSmooth(float size, float duration = KEEP_DURATION);
    void setCamSizeLerp(float from, float to, float duration);
    void setNewCamSizeNormal(float size, bool smooth);
    void Pulse();
    void ZoomOut();

    Handle<Camera> camobj;
    // The moving and the static background camera. A scene may have neither.
    Handle<Camera> BGcam;
    Handle<Camera> Bgcamstatic;
    bool calibrationScreen = false;
    bool is3D = false;

    // Following. Positions are local, so the camera's parent adds an offset of its own.
    bool followMode = true;
    bool isMoveTweening = true;
    bool speedAffectedByBPMChanges = false;
    bool lockedSpeed = false;
    int positionState = 0;
    Vec3 frompos{0};
    Vec3 topos{0};
    Vec3 pos{0};
    Vec3 offset{0};
    Vec3 shake{0};
    float timer = 0;
    float camspeed = 0;  // the seconds that a move takes

    // Rotation, which is left to others while `editorRotation` is set.
    bool editorRotation = false;
    float fromrot = 0;
    float torot = 0;
    float rot = 0;
    float rottimer = 0;
    float rotdur = 5;

    Color fromcol = Colors::Clear;
    Color tocol = Colors::Clear;
    Color col = Colors::Clear;
    float coltimer = 1;
    float coldur = 1;

    // Zoom. A size is half the view's height.
    bool isSizeTweening = true;
    bool isPulsingOnHit = true;
    bool isZoomingOut = false;
    float camsizenormal = 5;
    float fromsize = 5;
    float tosize = 5;
    float sizeTweenTime = 1;
    float userSizeMultiplier = 1;  // the editor's
    float zoomSize = 1;            // the camera effects'
    float pulsemagnitude = 0.2f;
    float pulsedur = 1;
    float pulsetimer = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    // Returns whether the keys have taken the camera over.
    bool HandleDebugKeys();
    void UpdateFollowDuration();
    void AimAtMenuPosition();
    void Follow();
    void Turn();
    void FadeBackground();
    void Zoom();
};

}  // namespace twofold
