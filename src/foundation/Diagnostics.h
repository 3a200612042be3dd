// The diagnostic log: written in development runs, silent on players' machines. Messages that players' logs must
// hold go to Log instead. Every function takes a finished text, or a format and its arguments.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace twofold {

void printe(std::string_view message);
void printw(std::string_view message);
// Begins with the number of the current frame.
void printe_frame(std::string_view message);
// Begins with the class and the name of the calling function.
void printem(std::string_view message, std::source_location caller = std::source_location::current());

template <typename First, typename... Rest>
void printe(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    printe(fmt::format(format, first, rest...));
}

template <typename First, typename... Rest>
void printw(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    printw(fmt::format(format, first, rest...));
}

}  // namespace twofold
