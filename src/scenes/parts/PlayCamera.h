// Builds the cameras of a scene with planets. gameplay/camera/Layers.h says which of them shows what.
#pragma once

#include "platform/math/Color.h"

namespace twofold {

class scrCamera;

struct PlayCameraOptions {
    Color background = Color::Rgb(0x0B1026);
    float size = 5;  // half the view's height
    // Without them the play camera clears the screen itself and shows every layer.
    bool backgroundCameras = true;
};

// In drawing order: "BGStaticCam", which clears the screen, "BGMovingCam", and "Camera" under "CamParent".
scrCamera& BuildPlayCamera(const PlayCameraOptions& options = {});

}  // namespace twofold
