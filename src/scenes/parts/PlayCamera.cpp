/*
 * Builds the play camera and, on request, two background cameras that draw before it.
 * BuildPlayCamera must finish the front camera first, because AddBackgroundCameras reads its
 * depth, colour and size through `camobj`. Layers are then divided by culling mask, and scrCamera
 * keeps links to both background cameras.
 */
#include "scenes/parts/PlayCamera.h"

#include "effects/scenery/Movers.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/render/Camera.h"

namespace twofold {
namespace {

constexpr Vec3 HOME{0, 0, scrCamera::CameraZ};

void AddBackgroundCameras(scrCamera& play) {
    Camera& front = *play.camobj;

    auto& still = SceneObject::Create("BGStaticCam").Add<Camera>();
    still.transform().SetPosition(HOME);
    still.depth = front.depth - 2;
    still.backgroundColor = front.backgroundColor;
    still.cullingMask = Layers::Mask(Layers::STATIC_BACKGROUND);

    // A child of the play camera's object, so it moves along with it, whereas the still one is a
    // separate root object.
    auto& moving = play.object().CreateChild("BGMovingCam").Add<Camera>();
    moving.depth = front.depth - 1;
    moving.clearMode = ClearMode::Nothing;
    moving.orthographicSize = front.orthographicSize;
    moving.cullingMask = Layers::Mask(Layers::MOVING_BACKGROUND) | Layers::Mask(Layers::BACKGROUND_FLASH);
    // The moving backdrop zooms with the track.
    moving.object().Add<scrMatchCameraSize>();

    // The front camera draws last; if it cleared the screen, both backgrounds would be wiped out.
    front.clearMode = ClearMode::Nothing;
    // The complement of the other two masks, so no layer is drawn both here and behind.
    front.cullingMask = ~(still.cullingMask | moving.cullingMask);
    play.Bgcamstatic = still;
    play.BGcam = moving;
}

}  // namespace

scrCamera& BuildPlayCamera(const PlayCameraOptions& options) {
    const WakeLater untilBuilt;
    SceneObject& object = SceneObject::Create("CamParent").CreateChild("Camera");
    object.tag = "MainCamera";
    object.SetLocalPosition(HOME);

    auto& camera = object.Add<Camera>();
    camera.backgroundColor = options.background;
    camera.orthographicSize = options.size;

    auto& play = object.Add<scrCamera>();
    play.camobj = camera;
    play.setNewCamSizeNormal(options.size, false);
    if (options.backgroundCameras) AddBackgroundCameras(play);
    return play;
}

}  // namespace twofold
