/*
 * UpdateTexture blurs the image's current picture into a texture that it keeps for reuse, and puts
 * that in the picture's place. The blur goes back and forth between two temporary textures, and a
 * last blit adds the tint.
 */
#include "effects/scenery/scrBlur.h"

#include "foundation/JXConstants.h"
#include "platform/scene/Guard.h"
#include "platform/ui/graphics/Image.h"

namespace twofold {
namespace {

// The values are the pass numbers given to Blit, so their order has to match the shader's.
enum ShaderPass { ACROSS, ALONG, TINT };

}  // namespace

void scrBlur::UpdateTexture() {
    auto& image = object().Require<ui::RawImage>();
    if (!image.texture) return;
    if (!destTexture_) destTexture_ = RenderTexture::Create(image.texture->size());
    // If the blur fails, the image keeps the picture it had.
    if (Guard(name(), [&] { Blur(image.texture); })) image.texture = destTexture_;
}

void scrBlur::Blur(const TexturePtr& source) {
    Material material(Shader::Named(JXConstants::data().tileBlurShader));
    material.SetTexture("_TileTex", tileTexture);
    material.SetFloat("_TileOpacity", tileTexture ? 1 : 0);
    material.SetColor("_BaseTint", baseTint);
    material.SetColor("_BlurTint", blurTint);
    material.SetFloat("_Tinting", tinting);
    material.SetFloat("_BlurSize", blurSize);

    const RenderTexturePtr halfBlurred = RenderTexture::Temporary(source->size());
    const RenderTexturePtr blurred = RenderTexture::Temporary(source->size());
    // At least one round is needed, as the last blit reads what it leaves in `blurred`.
    for (int pass = 0; pass < std::max(passes, 1); ++pass) {
        material.SetFloat("_Pass", static_cast<float>(pass));
        Blit(pass == 0 ? *source : *blurred, *halfBlurred, material, ACROSS);
        Blit(*halfBlurred, *blurred, material, ALONG);
    }
    Blit(*blurred, *destTexture_, material, TINT);
}

}  // namespace twofold
