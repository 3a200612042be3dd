#include "platform/sound/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <numeric>

namespace twofold {
namespace {

// With these the filter is flat to about 16 kHz and holds aliases and images some 70 dB down.
constexpr int BASE_TAPS = 24;
constexpr double CUTOFF_OF_NYQUIST = 0.9;
constexpr double KAISER_BETA = 7.0;
constexpr int PHASES = 64;

constexpr int LANES = 4;
using Lanes = float __attribute__((vector_size(LANES * sizeof(float))));

Lanes Load(const float* values) {
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

float Sum(Lanes lanes) {
    return (lanes[0] + lanes[2]) + (lanes[1] + lanes[3]);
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
    const std::size_t frames = interleavedStereo.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        const double inPhases = (fraction + i * step) * PHASES;
        const auto whole = static_cast<unsigned>(inPhases);
        const auto blend = static_cast<float>(inPhases - whole);
        const unsigned first = whole / PHASES;
        const float* weights = &table_[static_cast<std::size_t>(whole % PHASES) * 2 * taps_];

        Lanes leftSum{};
        Lanes rightSum{};
        for (int tap = 0; tap < taps_; tap += LANES) {
            const Lanes weight = Load(weights + tap) + Load(weights + taps_ + tap) * blend;
            leftSum += Load(left + first + tap) * weight;
            rightSum += Load(right + first + tap) * weight;
        }
        interleavedStereo[2 * i] = Sum(leftSum);
        interleavedStereo[2 * i + 1] = Sum(rightSum);
    }
}

}  // namespace twofold
