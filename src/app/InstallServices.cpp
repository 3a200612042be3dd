#include "app/InstallServices.h"

#include "audio/calibration/Calibration.h"
#include "foundation/Services.h"
#include "levels/model/LevelEventInfo.h"
#include "scenes/templates/Templates.h"

namespace twofold {

void InstallServices() {
    Services::levelMetadata = KORVAN::MakeMetadataService();
    Services::calibration = Calibration::MakeService();
    InstallTemplates();
}

}  // namespace twofold
