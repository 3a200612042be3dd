// The program's log, written to standard error. Safe to call from any thread but the audio thread.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace twofold::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Error-level lines written since the process started.
int ErrorCount();

// Sees every line written from now on; replaces the previous listener.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace twofold::Log
