/*
 * Sends each line to standard error and then to the listener, if one is set, and counts the
 * errors. One lazily made State holds it all, and its mutex guards every access, which the sink
 * needs because it has no lock of its own.
 */
#include "platform/system/Log.h"

#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace twofold::Log {
namespace {

struct State {
    State() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

    std::mutex mutex;
    spdlog::logger logger{"twofold", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
    int errors = 0;
};

// Never destroyed, so that destructors of other statics may still log.
State& state() {
    static State& instance = *new State;
    return instance;
}

spdlog::level::level_enum BackendLevel(Level level) {
    if (level == Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& log = state();
    const std::lock_guard lock(log.mutex);
    if (level == Level::Error) ++log.errors;
    log.logger.log(BackendLevel(level), spdlog::string_view_t(line.data(), line.size()));
    // Runs on the writing thread with the mutex held, so a listener must not call back into this
    // log.
    if (log.listener) log.listener(level, line);
}

int ErrorCount() {
    const std::lock_guard lock(state().mutex);
    return state().errors;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(state().mutex);
    state().listener = std::move(listener);
}

}  // namespace twofold::Log
