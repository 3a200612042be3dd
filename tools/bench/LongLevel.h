// A long custom level written to a temporary file: a phrase of floors repeated, with events on every floor but the
// first.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "drive/Driver.h"

namespace twofold {

class LongLevel {
public:
    struct Shape {
        std::string_view phrase;
        // Each floor takes the next few of these, in turn.
        std::span<const std::string_view> events;
        std::string_view settings;
    };

    // The track appears, glows and disappears too, which costs another two effects and a colour cycle for each floor.
    static const Shape played;
    // What level authors build: the track and the camera move on every floor.
    static const Shape authored;

    LongLevel(std::int64_t floors, const Shape& shape);
    ~LongLevel();
    LongLevel(const LongLevel&) = delete;
    LongLevel& operator=(const LongLevel&) = delete;

    // Up to the prompt for the first press.
    void Open(Driver& game) const;

    const std::filesystem::path file;
};

}  // namespace twofold
