// Reworks the picture after the camera on the same object has drawn. Enabled effects run in component order, each on
// the result of the one before; the picture includes what earlier cameras drew, but not the overlays.
#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

namespace twofold {

class ScreenEffect : public Component {
public:
    // Must fill all of `destination`, which may be the screen and so cannot be drawn from.
    virtual void Apply(const RenderTexture& source, RenderTexture& destination) = 0;

    // Frames that nobody looks at are not drawn. An effect whose Apply moves the game on says so here.
    virtual bool needsEveryFrame() const { return false; }
};

}  // namespace twofold
