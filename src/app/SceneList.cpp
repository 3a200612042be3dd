#include "app/SceneList.h"

#include "platform/scene/Stage.h"
#include "scenes/SplashScene.h"

namespace twofold {

void RegisterScenes() {
    Stage& stage = Stage::Get();
    stage.RegisterScene("scnSplash", BuildSplashScene);
}

}  // namespace twofold
