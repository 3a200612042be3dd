#include "menus/scnSplash.h"

#include "audio/calibration/Calibration.h"
#include "foundation/GCNS.h"

namespace twofold {

void scnSplash::GoToMenu() {
    // An output of unknown delay is calibrated first, and only once for each start.
    if (!std::exchange(Calibration::currentPreset.confident, true)) return GoToCalibration();
    GCNS::sceneLevelSelect = GCNS::sceneLevelSelectMobile;
    GoToLevelSelect();
}

}  // namespace twofold
