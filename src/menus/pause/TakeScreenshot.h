// Takes a blurred still of the next frame that its camera draws, for the pause menu to stand on.
#pragma once

#include <functional>

#include "platform/render/ScreenEffect.h"

namespace twofold {

class TakeScreenshot final : public ScreenEffect {
public:
    static constexpr int bufferWidth = 352;
    static constexpr int bufferHeight = 198;

    // `then` is called while that frame is drawn, before the overlays are. Disabling the effect drops the request.
    void Request(std::function<void(TexturePtr)> then);

    void Apply(const RenderTexture& source, RenderTexture& destination) override;
    // It is enabled only while it waits.
    bool needsEveryFrame() const override { return true; }

    int iterations = 2;
    float blurSpread = 0.6f;

private:
    void Blur(const RenderTexture& source);

    RenderTexturePtr blurredTexture_;
    std::function<void(TexturePtr)> then_;
};

}  // namespace twofold
