// The editor's hand on the camera, and the small signs that it gives on floors.
#pragma once

#include "editor/editing/FloorSpan.h"
#include "platform/math/Math.h"

namespace twofold::EditorView {

// Positive steps show more.
void Zoom(float step);
// Glides there, unless the floor is near the middle already.
void JumpToFloor(int floor);
void MoveCameraToFloor(int floor);
// At once; a glide ends.
void PlaceCamera(Vec2 position);

void FlashTiles(FloorSpan floors);
void ClearFloorGlows();

}  // namespace twofold::EditorView
