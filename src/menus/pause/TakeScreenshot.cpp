/*
 * Request stores the callback and switches the effect on. The next Apply switches it off, passes
 * the frame through unblurred and, if a callback waits, hands it a small blurred copy. One texture
 * serves each request, so a new picture is drawn over the one handed out before.
 */
#include "menus/pause/TakeScreenshot.h"

#include <utility>

#include "foundation/JXConstants.h"
#include "platform/render/Material.h"

namespace twofold {

void TakeScreenshot::Request(std::function<void(TexturePtr)> then) {
    then_ = std::move(then);
    SetEnabled(true);
}

void TakeScreenshot::Apply(const RenderTexture& source, RenderTexture& destination) {
    SetEnabled(false);
    Blit(source, destination);
    if (!then_) return;
    Blur(source);
    // Emptied before the call, so a callback that calls Request again does not lose its new
    // request.
    std::exchange(then_, {})(blurredTexture_);
}

void TakeScreenshot::Blur(const RenderTexture& source) {
    constexpr IVec2 SIZE{bufferWidth, bufferHeight};
    // 88 by 49: the half pixel of 198 / 4 is dropped.
    constexpr IVec2 WORKING_SIZE{bufferWidth / 4, bufferHeight / 4};

    Material coneTap(Shader::Named(JXConstants::data().blurEffectConeTap));
    const auto fourTaps = [&coneTap](const Texture& from, RenderTexture& to, float offsetTexels) {
        coneTap.SetFloat("_Offset", offsetTexels);
        Blit(from, to, coneTap);
    };

    // Shrunk in two steps: in one, the taps would miss most of the picture and leave blotches.
    if (!blurredTexture_) blurredTexture_ = RenderTexture::Create(SIZE);
    fourTaps(source, *blurredTexture_, 1);
    RenderTexturePtr picture = RenderTexture::Temporary(WORKING_SIZE);
    RenderTexturePtr spare = RenderTexture::Temporary(WORKING_SIZE);
    fourTaps(*blurredTexture_, *picture, 1);
    for (int pass = 0; pass < iterations; ++pass) {
        // By default the offsets are 0.5, then 1.1 texels.
        fourTaps(*picture, *spare, 0.5f + blurSpread * static_cast<float>(pass));
        std::swap(picture, spare);
    }
    Blit(*picture, *blurredTexture_);
}

}  // namespace twofold
