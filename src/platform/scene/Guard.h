// Keeps a failing callback from ending the game.
#pragma once

#include <exception>
#include <string_view>

namespace twofold {

void ReportFailure(std::string_view objectName, const std::exception& failure);

// Runs `action`; an exception is logged as an error under the object's name, and the result is then false.
template <typename Action>
bool Guard(std::string_view objectName, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(objectName, failure);
        return false;
    }
}

}  // namespace twofold
