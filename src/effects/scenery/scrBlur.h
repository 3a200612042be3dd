// Replaces the picture of the raw image on its object with a blurred, tinted copy.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

namespace twofold {

class scrBlur : public Component {
public:
    // The copy keeps the size that the first picture had.
    void UpdateTexture();

    // Laid over the result.
    TexturePtr tileTexture;
    // Light parts are drawn towards the base tint and dark ones towards the blur tint, by `tinting`.
    Color baseTint = Colors::White;
    Color blurTint = Colors::Black;
    float tinting = 0.4f;
    float blurSize = 4;  // pixels
    int passes = 8;

private:
    void Blur(const TexturePtr& source);

    RenderTexturePtr destTexture_;
};

}  // namespace twofold
