#include "app/Launch.h"

#include "app/InstallServices.h"
#include "app/SceneList.h"
#include "foundation/KRVBase.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/SaveNotice.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "scenes/parts/Notices.h"

namespace twofold {
namespace {

// Outlives the scenes, so that quitting saves from any of them.
class SaveOnQuit final : public KRVBase {
    void OnQuit() override {
        // A save that was never loaded must not be written over.
        Startup();
        Persistence::Save();
    }
};

}  // namespace

void Launch(Engine& engine, const LaunchOptions& options) {
    BuildSwitches::Select(options.build, options.developmentRun);
    Input::SetMouseIsTouch(options.build == Build::Phone);
    InstallServices();
    RegisterScenes();
    engine.Open(options.scene);
    SceneObject::Create("Save on quit").Add<SaveOnQuit>().object().KeepAcrossLoads();
    BuildSaveNotice().object().KeepAcrossLoads();
}

}  // namespace twofold
