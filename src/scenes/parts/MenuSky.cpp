/*
 * Stacks three drawings on the static background layer: the sky at order -3, the glow at -2 and
 * the observatory at -1, so the glow colours the sky but stays behind the observatory.
 */
#include "scenes/parts/MenuSky.h"

#include "gameplay/camera/Layers.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/parts/Logo.h"

namespace twofold {

SpriteRenderer& BuildMenuSky() {
    BuildNightSky(Layers::STATIC_BACKGROUND);
    SceneObject& object = SceneObject::Create("Gradient");
    object.layer = Layers::STATIC_BACKGROUND;
    auto& glow = object.Add<SpriteRenderer>(Art::Get("menu/gradient"));
    glow.sortingOrder = -2;
    glow.color = Colors::Clear;
    return glow;
}

}  // namespace twofold
