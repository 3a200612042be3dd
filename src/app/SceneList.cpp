/*
 * Ties scene names to the functions that build them; Launch calls this before it opens the first
 * scene, whose name must be among those registered.
 */
#include "app/SceneList.h"

#include "platform/scene/Stage.h"
#include "scenes/BrowserScene.h"
#include "scenes/CalibrationScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/PresentationScene.h"
#include "scenes/SplashScene.h"
#include "scenes/editor/EditorScene.h"
#include "scenes/level/LevelScene.h"
#include "scenes/menu/MobileMenuScene.h"
#include "scenes/world/WorldScenes.h"

namespace twofold {

void RegisterScenes() {
    Stage& stage = Stage::Get();
    stage.RegisterScene("scnSplash", BuildSplashScene);
    stage.RegisterScene("scnCalibration", BuildCalibrationScene);
    stage.RegisterScene("scnMobileMenu", BuildMobileMenuScene);
    stage.RegisterScene("scnNewIntro", BuildDesktopMenuScene);
    stage.RegisterScene("scnIntro", BuildWebIntroScene);
    stage.RegisterScene("scnLoading", BuildLoadingScene);
    stage.RegisterScene("scnCLS", BuildBrowserScene);
    stage.RegisterScene("scnEditor", BuildEditorScene);
    stage.RegisterScene("scnPresentation", BuildPresentationScene);
    // The level scenes are registered by a function of their own, so a name that is absent above
    // may still be known to the stage.
    RegisterLevelScenes();
}

}  // namespace twofold
