// What the operating system says about itself, the hardware and the user's language.
#pragma once

#include <string>

#include "platform/device/Application.h"

namespace twofold {

MachineInfo DescribeMachine();

// From the locale variables, in gettext's order: "pt_BR.UTF-8" gives "pt-BR". "en" when they name no language.
std::string UserLanguageTag();

}  // namespace twofold
