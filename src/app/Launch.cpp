#include "app/Launch.h"

#include "app/InstallServices.h"
#include "app/SceneList.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace twofold {

void Launch(Engine& engine, const LaunchOptions& options) {
    BuildSwitches::Select(options.build, options.developmentRun);
    Input::SetMouseIsTouch(options.build == Build::Phone);
    InstallServices();
    RegisterScenes();
    engine.Open(options.scene);
}

}  // namespace twofold
