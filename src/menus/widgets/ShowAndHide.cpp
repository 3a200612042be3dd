/*
 * Holds the conditions under which menu objects are hidden. HideRule calls Hides at the moment its
 * subclass chose, and true switches the object off. The conditions read global flags, the save,
 * the platform or the clock, and change nothing themselves. SetActiveAtAwake stands apart: it
 * switches on the objects it lists.
 */
#include "menus/widgets/ShowAndHide.h"

#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/control/scrController.h"
#include "menus/widgets/SmallWidgets.h"

namespace twofold {
namespace {

constexpr int FIRST_FIVE_STAGE = 3;
constexpr int LAST_LEVEL = 17;

}  // namespace

bool JXDisableOnPlatform::Hides() const {
    // Hides when the two sides agree: Mobile on a phone is true == true, Desktop on a computer is
    // false == false.
    return scrMisc::IsMobile() == (disableIfPlatformIs == JXPlatform::Mobile);
}

bool scrDisableIfMobile::Hides() const {
    return scrMisc::IsMobile();
}

bool scrDisableIfNotMobile::Hides() const {
    return !scrMisc::IsMobile();
}

bool scrDisableIfBooth::Hides() const {
    return GCS::d_booth;
}

bool scrDisableIfNotMessupPossible::Hides() const {
    return GCS::d_boothDisablePossibleMessUpButtons;
}

bool scrDisableIfNotJudge::Hides() const {
    return !GCS::d_judges;
}

bool scrDisableIfNoCheat::Hides() const {
    return !JXC::debug();
}

bool scrDisableIfNotGameWorld::Hides() const {
    return !controller().gameworld;
}

bool scrDisableIfNotUnlockedXtra::Hides() const {
    return !Persistence::GetUnlockedXtra();
}

bool scrDisableIfUnlockedXtra::Hides() const {
    return Persistence::GetUnlockedXtra();
}

bool scrDisableIfOverallProgressStage::Hides() const {
    // The exact opposite of scrDisableIfPastProgressStage: with requiredStage 5, stage 4 hides
    // here and shows there, and stage 5 does the reverse.
    return Persistence::GetOverallProgressStage() < requiredStage;
}

bool scrDisableIfPastProgressStage::Hides() const {
    return Persistence::GetOverallProgressStage() >= requiredStage;
}

bool scrDisableIfWorldNotComplete::Hides() const {
    // With world -3, stage 2 hides and stage 3 shows. With -1 both parts are false, so the object
    // stays.
    return world >= 0 ? !Persistence::IsWorldComplete(world)
                      : world == FIRST_FIVE_WORLDS && Persistence::GetOverallProgressStage() < FIRST_FIVE_STAGE;
}

bool scrDisableIfNotAllLevelsComplete::Hides() const {
    // By default a maxLevel of 17 gives false == false and hides, while 18 shows. With the flag
    // set, 18 hides and 17 shows.
    return (GCS::maxLevel > LAST_LEVEL) == disableIfAllLevelsComplete;
}

bool scrDisableIfPastDate::Hides() const {
    return std::chrono::system_clock::now() > scrDateCountdown::MOMENT;
}

bool scrMenuContinueDisable::Hides() const {
    return Persistence::GetSavedCurrentLevel() == "1-1";
}

void SetActiveAtAwake::OnWake() {
    // Handles are followed without a check, so the list must hold existing objects.
    for (const Handle<SceneObject>& listed : objectsToSetActive) listed->SetActive(true);
}

}  // namespace twofold
