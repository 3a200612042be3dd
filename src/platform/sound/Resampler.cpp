#include "platform/sound/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <numbers>
#include <numeric>

#include "platform/sound/SampleLanes.h"

namespace twofold {
namespace {

// With these the filter is flat to about 16 kHz and holds aliases and images some 70 dB down.
constexpr int BASE_TAPS = 24;
constexpr double CUTOFF_OF_NYQUIST = 0.9;
constexpr double KAISER_BETA = 7.0;
constexpr int PHASES = 64;

// Writes the sums of two sets of lanes side by side, each added up as (0 + 2) + (1 + 3).
void StorePair(Lanes left, Lanes right, float* pair) {
    const Lanes halves =
        __builtin_shufflevector(left, right, 0, 4, 1, 5) + __builtin_shufflevector(left, right, 2, 6, 3, 7);
    const Lanes sums = halves + __builtin_shufflevector(halves, halves, 2, 3, 0, 1);
    std::memcpy(pair, &sums, 2 * sizeof(float));
}

// More taps stretch the same filter, which lowers its cut-off for reading faster.
std::vector<double> Weights(int taps, double fraction) {
    const double cutoff = CUTOFF_OF_NYQUIST * BASE_TAPS / taps;
    const int half = taps / 2;
    std::vector<double> weights(taps);
    for (int tap = 0; tap < taps; ++tap) {
        const double distance = tap - (half - 1) - fraction;
        const double angle = std::numbers::pi * cutoff * distance;
        const double reach = distance / half;
        const double window = std::cyl_bessel_i(0.0, KAISER_BETA * std::sqrt(1.0 - reach * reach));
        weights[tap] = window * (angle == 0.0 ? 1.0 : std::sin(angle) / angle);
    }
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& weight : weights) weight /= total;
    return weights;
}

}  // namespace

const Resampler& Resampler::For(double step) {
    // Never destroyed: the audio thread may still be running while the program ends.
    static auto& byTaps = *new std::map<int, Resampler>;
    const int wanted = static_cast<int>(std::ceil(BASE_TAPS * step / LANES)) * LANES;
    const int taps = std::clamp(wanted, BASE_TAPS, MAX_TAPS);
    return byTaps.try_emplace(taps, taps).first->second;
}

Resampler::Resampler(int taps) : taps_(taps) {
    std::vector<double> weights = Weights(taps, 0.0);
    for (int phase = 1; phase <= PHASES; ++phase) {
        std::vector<double> next = Weights(taps, static_cast<double>(phase) / PHASES);
        for (int tap = 0; tap < taps; ++tap) table_.push_back(static_cast<float>(weights[tap]));
        for (int tap = 0; tap < taps; ++tap) table_.push_back(static_cast<float>(next[tap] - weights[tap]));
        weights = std::move(next);
    }
}

void Resampler::Run(const float* left, const float* right, double fraction, double step,
                    std::span<float> interleavedStereo) const {
    // Where output frame i reads: its first source frame, its phase's weights, and how far it lies towards the next.
    struct Place {
        const float* left;
        const float* right;
        const float* weights;
        Lanes blend;
    };
    const auto placeOf = [&](std::ptrdiff_t i) {
        const double inPhases = (fraction + static_cast<double>(i) * step) * PHASES;
        const auto whole = static_cast<unsigned>(inPhases);
        const unsigned first = whole / PHASES;
        return Place{left + first, right + first, &table_[static_cast<std::size_t>(whole % PHASES) * 2 * taps_],
                     Lanes{} + static_cast<float>(inPhases - whole)};
    };

    // Frames go in pairs, so that four sums run side by side instead of each waiting on its last addition. Every frame
    // is still worked out exactly as it would be alone.
    const auto frames = static_cast<std::ptrdiff_t>(interleavedStereo.size() / 2);
    float* out = interleavedStereo.data();
    std::ptrdiff_t i = 0;
    for (; i + 1 < frames; i += 2) {
        const Place a = placeOf(i);
        const Place b = placeOf(i + 1);
        Lanes aLeft{}, aRight{}, bLeft{}, bRight{};
        for (int tap = 0; tap < taps_; tap += LANES) {
            const Lanes aWeight = LoadLanes(a.weights + tap) + LoadLanes(a.weights + taps_ + tap) * a.blend;
            const Lanes bWeight = LoadLanes(b.weights + tap) + LoadLanes(b.weights + taps_ + tap) * b.blend;
            aLeft += LoadLanes(a.left + tap) * aWeight;
            aRight += LoadLanes(a.right + tap) * aWeight;
            bLeft += LoadLanes(b.left + tap) * bWeight;
            bRight += LoadLanes(b.right + tap) * bWeight;
        }
        StorePair(aLeft, aRight, out + 2 * i);
        StorePair(bLeft, bRight, out + 2 * i + 2);
    }
    if (i < frames) {
        const Place a = placeOf(i);
        Lanes aLeft{}, aRight{};
        for (int tap = 0; tap < taps_; tap += LANES) {
            const Lanes aWeight = LoadLanes(a.weights + tap) + LoadLanes(a.weights + taps_ + tap) * a.blend;
            aLeft += LoadLanes(a.left + tap) * aWeight;
            aRight += LoadLanes(a.right + tap) * aWeight;
        }
        StorePair(aLeft, aRight, out + 2 * i);
    }
}

}  // namespace twofold
