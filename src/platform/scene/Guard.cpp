/*
 * Logs a caught exception under the name of the object concerned.
 */
#include "platform/scene/Guard.h"

#include "platform/system/Log.h"

namespace twofold {

void ReportFailure(std::string_view objectName, const std::exception& failure) {
    Log::Error("Exception in \"{}\": {}", objectName, failure.what());
}

}  // namespace twofold
