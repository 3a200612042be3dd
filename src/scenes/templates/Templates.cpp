#include "scenes/templates/Templates.h"

#include "foundation/JXConstants.h"

namespace twofold {

void InstallTemplates() {
    JXConstants& constants = JXConstants::data();
    constants.template_notification = {"Notification", BuildNotification};
    constants.template_butterfly = {"Butterfly", BuildButterfly};
    constants.template_diamond = {"Diamond", BuildDiamond};
    constants.template_circle = {"Circle", BuildCircle};
    constants.template_heart = {"Heart", BuildHeart};
}

}  // namespace twofold
