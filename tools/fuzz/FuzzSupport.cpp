/*
 * Sets up the process for fuzzing and turns logged exceptions into aborts. The home is kept at
 * file scope because the exit handler, a plain function without captures, needs it.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "drive/PrivateHome.h"
#include "platform/system/Log.h"

namespace twofold::fuzz {
namespace {

std::filesystem::path home;

}  // namespace

void IsolateFromUser() {
    home = MakePrivateHome("twofold-fuzz");
    // The home is the process's own; a run that ends normally leaves nothing behind.
    std::atexit([] {
        // Errors are dropped, since an exception leaving an exit handler would terminate the
        // process. An abort skips the handler, so the folder then stays.
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
}

const std::filesystem::path& Home() {
    return home;
}

void AbortOnCaughtExceptions() {
    Log::SetListener([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error || !line.starts_with("Exception in")) return;
        Fail(std::string("A guard caught an exception: ").append(line));
    });
}

void Fail(std::string_view why) {
    // A string view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(why.size()), why.data());
    std::abort();
}

void Empty(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace twofold::fuzz
