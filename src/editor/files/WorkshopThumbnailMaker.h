// Photographs a level's portal on a small set of its own, which is active only for that moment.
#pragma once

#include <filesystem>

#include "foundation/KRVBase.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace twofold {

class Camera;
class PortalQuad;
class SpriteRenderer;

class WorkshopThumbnailMaker final : public KRVBase {
public:
    // Without a picture the default portal is shown. Returns the PNG file, which the next call replaces.
    std::filesystem::path MakeThumbnail(TexturePtr portalImage, Color backgroundColor) const;

    Handle<PortalQuad> portalQuad;
    Handle<SpriteRenderer> gradient;
    // Its target texture gives the thumbnail's size.
    Handle<Camera> cam;
};

}  // namespace twofold
