// The line protocol of twofold-drive, as docs/driver.md describes it.
#pragma once

#include <string_view>

#include "platform/system/Json.h"

namespace twofold {

class Driver;

// A command that cannot be carried out answers with the member "error".
JsonObject RunCommand(Driver& driver, std::string_view line);

}  // namespace twofold
