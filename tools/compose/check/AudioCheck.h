// Listens to a level's rendered song: how loud it is, and whether its lead falls on the floors.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compose/render/SoundFont.h"
#include "levels/worlds/World.h"

namespace twofold::compose {

// Where the sound rises most steeply within 40 ms of `expected`, in seconds.
double FindOnset(const Stereo& sound, double expected);

struct AudioCheck {
    double loudnessLufs = 0;
    double peakDb = 0;
    double ringOutSeconds = 0;  // after the last floor
    // Of the lead's onsets from the floors' times.
    double medianErrorSeconds = 0;
    double worstErrorSeconds = 0;
    std::vector<std::string> problems;

    // The band would mask the onsets, so they are found in the lead played alone, in the same room. That is then
    // matched against `file`, and any shift between the two counts as error.
    AudioCheck(const WorldLevel& level, Performance performance, const std::filesystem::path& file, SoundFont& font);
};

}  // namespace twofold::compose
