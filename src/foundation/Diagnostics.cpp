/*
 * Writes messages to the log in development runs only. The variants add their prefix and end in
 * the plain printe, which holds the check, so their text is built even when nothing is written.
 */
#include "foundation/Diagnostics.h"

#include "foundation/BuildSwitches.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

// "bool twofold::PrefsJson::Load()" gives "PrefsJson.Load".
std::string ShortName(std::string_view signature) {
    const std::string plain = Strings::Replace(signature, "{anonymous}::", "");
    std::string_view name = std::string_view(plain).substr(0, plain.find('('));
    // A constructor's signature has no return type and so no space: find_last_of gives npos,
    // adding 1 wraps to 0, and nothing is cut.
    name.remove_prefix(name.find_last_of(" *&") + 1);
    return Strings::Replace(Strings::Replace(name, "twofold::", ""), "::", ".");
}

}  // namespace

void printe(std::string_view message) {
    if (BuildSwitches::isDevelopmentRun()) Log::Write(Log::Level::Info, message);
}

void printw(std::string_view message) {
    if (BuildSwitches::isDevelopmentRun()) Log::Write(Log::Level::Warning, message);
}

void printe_frame(std::string_view message) {
    printe("{} -> {}", Time::frame(), message);
}

void printem(std::string_view message, std::source_location caller) {
    printe("{}() -> {}", ShortName(caller.function_name()), message);
}

}  // namespace twofold
