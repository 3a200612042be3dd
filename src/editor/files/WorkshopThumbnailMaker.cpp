/*
 * Renders the portal once into the camera's target texture and writes the pixels as a PNG file in
 * the working folder.
 */
#include "editor/files/WorkshopThumbnailMaker.h"

#include "editor/files/LevelPackage.h"
#include "menus/portals/PortalCompanions.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Files.h"

namespace twofold {

std::filesystem::path WorkshopThumbnailMaker::MakeThumbnail(TexturePtr portalImage, Color backgroundColor) const {
    printe("making thumb");
    object().SetActive(true);
    // The caller's colour may be see-through, but the backdrop is drawn opaque.
    gradient->color = backgroundColor.WithAlpha(1);
    portalQuad->SetTexture(portalImage ? std::move(portalImage) : PortalQuad::DefaultPicture());
    // The render must fall between the two SetActive calls, while the set is active. The pixels
    // stay in the target texture and can be read afterwards.
    cam->Render();
    object().SetActive(false);

    std::filesystem::path file = LevelPackage::WorkingFolder() / "thumbnail.png";
    Files::CreateFolder(file.parent_path());
    Files::Write(file, cam->targetTexture->ReadPixels().EncodePng());
    return file;
}

}  // namespace twofold
