/*
 * Fills the slots of Services with objects made by higher-level code and then installs the
 * templates; Launch runs this before it registers or opens scenes, so the slots are already filled
 * when the first scene is built.
 */
#include "app/InstallServices.h"

#include "audio/AudioManager.h"
#include "audio/calibration/Calibration.h"
#include "foundation/Services.h"
#include "gameplay/control/scrController.h"
#include "levels/model/LevelEventInfo.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/services/DiscordController.h"
#include "scenes/templates/Templates.h"

namespace twofold {

void InstallServices() {
    Services::levelMetadata = KORVAN::MakeMetadataService();
    Services::calibration = Calibration::MakeService();
    Services::play = scrController::MakeService();
    Services::menu = scnMobileMenu::MakeService();
    Services::sound = AudioManager::MakeService();
    Services::chatPresence = DiscordController::MakeService();
    InstallTemplates();
}

}  // namespace twofold
