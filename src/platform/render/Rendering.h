// Draws a frame: every camera in order of depth, their screen effects, and then the overlays.
#pragma once

namespace twofold {

class Batcher;
class Camera;

// Something drawn over the cameras' picture, in pixels from the bottom left, for as long as it exists.
class Overlay {
public:
    Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    // Lower draws first; equals draw in the order they were made.
    virtual int overlayOrder() const { return 0; }
    virtual void DrawOverlay(Batcher& batcher) = 0;
};

namespace Rendering {

void DrawFrame();
// The camera must have a target texture.
void DrawIntoTexture(Camera& camera);
// True when the game waits for this frame's picture, so that it must be drawn even if nobody looks at it.
bool FrameIsNeeded();
// To be called before the graphics context is destroyed.
void Shutdown();

}  // namespace Rendering

}  // namespace twofold
