#include "scenes/SplashScene.h"

#include "platform/scene/SceneObject.h"

namespace twofold {

void BuildSplashScene() {
    SceneObject::Create("Splash");
}

}  // namespace twofold
