#include "app/InstallServices.h"

#include "audio/calibration/Calibration.h"
#include "foundation/Services.h"

namespace twofold {

void InstallServices() {
    Services::calibration = Calibration::MakeService();
}

}  // namespace twofold
