/*
 * Measures a rendered song against its level's taps and lists what lies outside the limits.
 * Loudness, peak and ring-out come from the decoded file. Timing comes from the lead, which is
 * mixed again on its own: FindOnset locates its attacks, and ShiftSeconds tells how far the file
 * lies from it.
 */
#include "compose/check/AudioCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "compose/render/Mixdown.h"
#include "compose/score/Arranger.h"

namespace twofold::compose {
namespace {

constexpr double SEARCH_SECONDS = 0.04;
constexpr double ALLOWED_ERROR_SECONDS = 0.005;
constexpr double ALLOWED_LOUDNESS_LU = 1;
constexpr double SHORTEST_RING_OUT_SECONDS = 0.5;

// The change from one frame to the next, which favours attacks over what is still ringing.
Vec2 Slope(const Stereo& sound, std::int64_t frame) {
    // Frames outside the sound count as flat, so callers may search past either end.
    return frame > 0 && frame < std::ssize(sound) ? sound[frame] - sound[frame - 1] : Vec2(0);
}

// Only notes marked exact make up the lead; tracks left without any are dropped.
Performance LeadOf(Performance performance) {
    for (Track& track : performance.tracks) {
        std::erase_if(track.notes, [](const PlayedNote& note) { return !note.exact; });
    }
    std::erase_if(performance.tracks, [](const Track& track) { return track.notes.empty(); });
    return performance;
}

// How much later than in `lead` its notes come in `song`.
double ShiftSeconds(const Stereo& lead, const Stereo& song, const std::vector<double>& taps) {
    constexpr std::size_t SAMPLED_TAPS = 24;
    const std::int64_t reach = Frames(SEARCH_SECONDS);
    std::vector<double> matches(2 * reach + 1);
    // At most 24 taps are sampled, spread over the song: 100 taps give a step of 5 and so 20
    // samples, while fewer than 24 are all used.
    for (std::size_t tap = 0; tap < taps.size(); tap += taps.size() / SAMPLED_TAPS + 1) {
        const std::int64_t start = Frames(taps[tap]);
        for (std::int64_t frame = start - reach / 2; frame < start + reach; ++frame) {
            const Vec2 slope = Slope(lead, frame);
            for (std::int64_t shift = -reach; shift <= reach; ++shift) {
                // Sums a cross-correlation over all sampled taps. Index 0 stands for a shift of
                // -reach, and index reach for none.
                matches[shift + reach] += glm::dot(slope, Slope(song, frame + shift));
            }
        }
    }
    return static_cast<double>(std::ranges::max_element(matches) - matches.begin() - reach) / SAMPLE_RATE_HZ;
}

}  // namespace

// Compares the slope energy in the 8 ms after each frame with that in the 8 ms before, and returns
// the frame with the greatest ratio. In complete silence nothing exceeds 0, and the result is 40
// ms before `expected`.
double FindOnset(const Stereo& sound, double expected) {
    const std::int64_t window = Frames(0.008);
    const std::int64_t reach = Frames(SEARCH_SECONDS);
    // The extra window on each side lets the comparison reach the ends of the search range.
    const std::int64_t first = Frames(expected) - reach - window;
    // Running totals give the energy of any window by one subtraction.
    std::vector<double> energyUpTo{0};
    for (std::int64_t i = 0; i < 2 * (reach + window); ++i) {
        const Vec2 slope = Slope(sound, first + i);
        energyUpTo.push_back(energyUpTo.back() + glm::dot(slope, slope));
    }
    // Keeps a faint sound out of silence from counting as a steep rise.
    const double floor = 0.02 * energyUpTo.back() * window / std::ssize(energyUpTo) + 1e-20;
    std::int64_t onset = window;
    double steepest = 0;
    for (std::int64_t i = window; i + window < std::ssize(energyUpTo); ++i) {
        const double rise = (energyUpTo[i + window] - energyUpTo[i]) / (energyUpTo[i] - energyUpTo[i - window] + floor);
        if (rise > steepest) {
            steepest = rise;
            onset = i;
        }
    }
    return static_cast<double>(first + onset) / SAMPLE_RATE_HZ;
}

AudioCheck::AudioCheck(const WorldLevel& level, Performance performance, const std::filesystem::path& file,
                       SoundFont& font) {
    const Stereo song = Decode(file);
    const std::vector<double> taps = TapSeconds(level);
    loudnessLufs = LoudnessLufs(song);
    peakDb = 20 * std::log10(Peak(song));
    // Needs at least one tap, as do the median and the worst error below.
    ringOutSeconds = static_cast<double>(song.size()) / SAMPLE_RATE_HZ - taps.back();

    const Stereo lead = MixDown(LeadOf(std::move(performance)), font);
    const double shift = ShiftSeconds(lead, song, taps);
    std::vector<double> errors;
    std::vector<std::string> misses;
    for (const double tap : taps) {
        // An onset at 2.003 in the lead and a shift of 0.004 make an error of 0.007 for a tap at
        // 2.000, which is over the limit.
        errors.push_back(std::abs(FindOnset(lead, tap) + shift - tap));
        if (errors.back() > ALLOWED_ERROR_SECONDS) misses.push_back(fmt::format("{:.2f}", tap));
    }
    std::ranges::sort(errors);
    // For an even count this is the upper of the two middle values.
    medianErrorSeconds = errors[errors.size() / 2];
    worstErrorSeconds = errors.back();

    if (!misses.empty()) problems.push_back(fmt::format("no clear onset at {} s", fmt::join(misses, " ")));
    if (std::abs(loudnessLufs - Performance::STANDARD_LUFS) > ALLOWED_LOUDNESS_LU)
        problems.push_back("loudness is off");
    // A peak of 1.0 is 0 dB and already counts as clipping.
    if (peakDb >= 0) problems.push_back("it clips");
    if (ringOutSeconds < SHORTEST_RING_OUT_SECONDS) problems.push_back("it ends too soon");
}

}  // namespace twofold::compose
