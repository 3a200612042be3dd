/*
 * Times how long R is held, raises the warning in steps, then erases the web progress and goes to
 * the intro scene. The tracker reads the loader's warning on every update and turns it into text,
 * so the two share nothing but that field.
 */
#include "menus/world/WebReset.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/KRVBase.h"
#include "foundation/save/WebProgress.h"
#include "foundation/strings/JXString.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float LAST_WARNING_SECONDS = 3;
// The last warning stands for about half a second, from 3 to 3.5, in which letting go still saves
// the progress.
constexpr float ERASE_SECONDS = 3.5f;

std::string Status(scrSaveLoader::Warning warning) {
    using enum scrSaveLoader::Warning;
    if (warning == Idle) return JXString::Get("webgl.highestLevel", {{"[level]", std::to_string(GCS::maxLevel)}});
    const bool complete = GCS::maxLevel >= WebProgress::LEVEL_COUNT;
    if (warning == Holding) return JXString::Get(complete ? "webgl.holdingComplete" : "webgl.holding");
    return JXString::Get(complete ? "webgl.erasedComplete" : "webgl.erased");
}

}  // namespace

void scrSaveLoader::ClearData() {
    Log::Info("cleared data");
    WebProgress::Erase();
    KRVBase::GoToScene(GCNS::sceneIntro);
}

void scrSaveLoader::OnUpdate() {
    // Letting go loses all the time gathered: after 2.9 seconds and a release, the count starts
    // again from 0.
    if (!Input::Held(Key::R)) {
        clearwarning = Warning::Idle;
        cleartimer_ = 0;
        return;
    }
    cleartimer_ += Time::delta();
    clearwarning = cleartimer_ > LAST_WARNING_SECONDS ? Warning::AboutToErase : Warning::Holding;
    if (cleartimer_ <= ERASE_SECONDS) return;
    // Without this, a key that stays down would erase again on the next update.
    cleartimer_ = 0;
    ClearData();
}

void scrMaxLevelTracker::OnStart() {
    JXString::SetLocalizedFont(object().Require<ui::Text>());
}

void scrMaxLevelTracker::OnUpdate() {
    object().Require<ui::Text>().text = Status(loader->clearwarning);
}

}  // namespace twofold
