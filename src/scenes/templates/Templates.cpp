/*
 * Fills the template slots of the constants asset with pairs of a name and a build function.
 * Callers there need no header of a builder, and a repeated call writes the same pairs again.
 */
#include "scenes/templates/Templates.h"

#include "foundation/JXConstants.h"
#include "scenes/editor/EditorInterface.h"

namespace twofold {

void InstallTemplates() {
    JXConstants& constants = JXConstants::data();
    constants.template_notification = {"Notification", BuildNotification};
    constants.template_butterfly = {"Butterfly", BuildButterfly};
    constants.template_diamond = {"Diamond", BuildDiamond};
    constants.template_circle = {"Circle", BuildCircle};
    constants.template_heart = {"Heart", BuildHeart};
    constants.template_eventIndicator = {"Event indicator", BuildEventIndicator};
}

}  // namespace twofold
