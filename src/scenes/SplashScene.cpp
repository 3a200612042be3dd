/*
 * Sets up the camera, the night sky and the logo on a canvas in the world, then adds scnSplash
 * once all of it stands.
 */
#include "scenes/SplashScene.h"

#include "foundation/look/Widgets.h"
#include "menus/scnSplash.h"
#include "platform/render/Camera.h"
#include "scenes/parts/Logo.h"
#include "scenes/parts/Portal.h"

namespace twofold {

void BuildSplashScene() {
    // The logo reads the save as it is built.
    KRVBase::Startup();
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.SetPosition(Vec3(0, 0, -10));
    camera.Add<Camera>().backgroundColor = look::SKY_TOP;

    BuildNightSky(0);
    ui::Canvas& title = ui::Canvas::CreateInWorld("Title", LOGO_SIZE, MENU_UNIT);
    // Raised by half its own height from its resting place on a canvas of the same size.
    BuildLogo(title.object()).SetAnchoredY(LOGO_SIZE.y / 2);
    SceneObject::Create("Splash").Add<scnSplash>();
}

}  // namespace twofold
