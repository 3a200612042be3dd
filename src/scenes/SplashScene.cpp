#include "scenes/SplashScene.h"

#include "foundation/KRVBase.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/WorldText.h"

namespace twofold {
namespace {

constexpr Color NIGHT = Color::Rgb(0x0B1026);
constexpr Vec2 LOGO_POSITION{0, 1.15f};

void BuildCamera() {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.SetPosition(Vec3(0, 0, -10));
    object.Add<Camera>().backgroundColor = NIGHT;
}

// Two drawings, because the sky's soft light is slow to rasterise and needs few pixels.
void BuildBackdrop() {
    SceneObject::Create("Sky").Add<SpriteRenderer>(Art::Get("splash/sky")).sortingOrder = -2;
    SceneObject::Create("Observatory").Add<SpriteRenderer>(Art::Get("splash/observatory")).sortingOrder = -1;
}

void BuildLogo() {
    SceneObject& logo = SceneObject::Create("Logo");
    logo.SetPosition(LOGO_POSITION);
    logo.Add<SpriteRenderer>(Art::Get("splash/orbit"));

    auto& words =
        logo.CreateChild("Words").Add<WorldText>("<color=#FF7578>Twofold</color> <color=#66B2FF>Orbit</color>");
    words.font = Font::Get({.family = FontFamilies::ROUNDED, .weight = 700});
    words.fontSize = 120;
    words.sortingOrder = 1;
}

}  // namespace

void BuildSplashScene() {
    KRVBase::Startup();
    BuildCamera();
    BuildBackdrop();
    BuildLogo();
}

}  // namespace twofold
