/*
 * Three helpers that follow something else: particles are cleared while the parent's sprite is not
 * fully opaque, a quad takes a preview picture and fades it, and a tile copies the camera's
 * height. The quad's methods all work on the material of its own MeshRenderer.
 */
#include "menus/portals/PortalCompanions.h"

#include "foundation/JXConstants.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/media/Svg.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr int PREVIEW_RENDER_QUEUE = 2001;

}  // namespace

void scrPortalParticles::OnUpdate() {
    if (object().parent()->Require<SpriteRenderer>().color.a < 1) object().Require<ParticleSystem>().Clear();
}

void PortalQuad::OnWake() {
    // The flag is read only here, so setting it after the quad has woken changes nothing.
    if (!keepRenderQueue) material().renderQueue = PREVIEW_RENDER_QUEUE;
}

TexturePtr PortalQuad::DefaultPicture() {
    constexpr IVec2 PIXELS{512, 512};
    return Texture::FromImage(Svg(Resources::Text("art/" + gc().sprite_defaultPortal + ".svg")).Rasterise(PIXELS));
}

Material& PortalQuad::material() const {
    return object().Require<MeshRenderer>().material;
}

void PortalQuad::SetTexture(TexturePtr texture) {
    if (!texture) return Log::Error("texture is null");
    const Vec3 scale = transform().localScale();
    const float aspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    // A 1920 by 1080 picture on a quad scaled 2 by 1 gives 1.78 / 2 = 0.89; 1 means that the
    // proportions match.
    material().SetFloat("_Ratio", aspect / (scale.x / scale.y));
    material().mainTexture = std::move(texture);
}

void PortalQuad::Fade(float alpha, float duration) {
    // An earlier fade still running would write the same colour against the new one.
    Tweens::KillOwnedBy(object().Require<MeshRenderer>());
    Tweens::To(object().Require<MeshRenderer>(), material().color, Colors::White.WithAlpha(alpha), duration).Unscaled();
}

void EntranceTile::OnLateUpdate() {
    float height = scrCamera::instance->yGlobal();
    // Five levels allow heights from -2 to 2, four from -1 to 2. With none the bounds would cross,
    // at 1 and 0.
    if (levelCount > 0 && levelCount >= levelCountForLoop) {
        const float half = static_cast<float>(levelCount) / 2;
        height = std::clamp(height, -std::floor(half - 0.5f), std::floor(half));
    }
    setYGlobal(height);
}

}  // namespace twofold
