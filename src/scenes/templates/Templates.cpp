#include "scenes/templates/Templates.h"

#include "foundation/JXConstants.h"

namespace twofold {

void InstallTemplates() {
    JXConstants& constants = JXConstants::data();
    constants.template_notification = {"Notification", BuildNotification};
}

}  // namespace twofold
