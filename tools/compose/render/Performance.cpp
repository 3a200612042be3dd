/*
 * Writes everything that shapes the sound of a performance into one text, so that comparing two
 * texts compares the performances.
 */
#include "compose/render/Performance.h"

#include <fmt/format.h>

namespace twofold::compose {

std::string Performance::Fingerprint() const {
    // Bindings, so that a new field cannot be forgotten here.
    const auto& [decay, brightness, echoTime, feedback] = room;
    // Without a precision, fmt writes the shortest digits that read back as the same number, so
    // even the smallest change of a value shows.
    std::string text =
        fmt::format("{} {} {} {} {} {} {}\n", loudnessLufs, seconds, loops, decay, brightness, echoTime, feedback);
    for (const auto& [channel, notes] : tracks) {
        const auto& [preset, level, pan, reverb, echo, lowCut, highCut] = channel;
        // The leading word separates the tracks: a line of numbers belongs to the track above it.
        text += fmt::format("track {} {} {} {} {} {} {} {}\n", preset.bank, preset.program, level, pan, reverb, echo,
                            lowCut, highCut);
        for (const auto& [start, held, key, velocity, cutAfter, exact] : notes) {
            text += fmt::format("{} {} {} {} {} {}\n", start, held, key, velocity, cutAfter, exact);
        }
    }
    return text;
}

}  // namespace twofold::compose
