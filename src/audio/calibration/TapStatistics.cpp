/*
 * Turns tap angles into delays and judges a whole run: GetOffset serves each tap, CheckConsistency
 * the finished list, and RankOf the spread that it returns.
 */
#include "audio/calibration/TapStatistics.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace twofold::TapStatistics {
namespace {

// Pi at float precision.
constexpr double HALF_TURN = std::numbers::pi_v<float>;
constexpr float OUTLIER_SECONDS = 0.2f;
constexpr double WIDEST_SPREAD_SECONDS = 0.1;

double Spread(std::span<const double> offsets, double mean) {
    if (offsets.empty()) return 0;
    double squares = 0;
    for (const double offset : offsets) squares += (offset - mean) * (offset - mean);
    // Divides by the number of taps, not by one less.
    return std::sqrt(squares / static_cast<double>(offsets.size()));
}

}  // namespace

double GetOffset(double angleRadians, double bpm, bool realPhone) {
    // Folds the ever-growing angle into one turn. The beat is then chosen so that the tap falls
    // within one half turn from the boundary.
    const double angle = std::fmod(angleRadians, 2 * HALF_TURN);
    const double boundary = realPhone ? HALF_TURN / 2 : HALF_TURN / 4;
    double beat = HALF_TURN / 2;
    if (angle < boundary) beat -= HALF_TURN;
    if (angle >= boundary + HALF_TURN) beat += HALF_TURN;
    // At 130 bpm, an angle of 3pi/4 is pi/4 past its beat: 0.25 beats, or about 0.115 seconds.
    return (angle - beat) / HALF_TURN * 60 / bpm;
}

double Mean(std::span<const double> offsets) {
    if (offsets.empty()) return 0;
    float sum = 0;
    for (const double offset : offsets) sum += static_cast<float>(offset);
    return sum / static_cast<float>(offsets.size());
}

Verdict CheckConsistency(std::span<const double> offsets, const Demands& demands) {
    const double roughMean = Mean(offsets);
    std::vector<double> kept;
    for (const double offset : offsets) {
        const double rounded = static_cast<float>(offset);
        // Ten taps at 0.1 and one at 0.5 have a rough mean of 0.136, so the last is dropped and
        // the final mean is 0.1.
        if (std::abs(rounded - roughMean) <= OUTLIER_SECONDS) kept.push_back(rounded);
    }
    const double mean = Mean(kept);
    const double spread = Spread(kept, mean);

    // Checked before the spread, because an empty list has a spread of 0 and would otherwise pass
    // as perfect.
    if (std::ssize(offsets) - std::ssize(kept) > demands.mostOutliers || std::ssize(kept) < demands.fewestTaps) {
        return {Feedback::Sparse, mean, spread};
    }
    return {spread > WIDEST_SPREAD_SECONDS ? Feedback::Inconsistent : Feedback::OK, mean, spread};
}

Rank RankOf(double standardDeviation, const Demands& demands) {
    // Limits are exclusive: exactly 0.01 is an A.
    if (standardDeviation < 0.01) return Rank::S;
    if (standardDeviation < 0.015) return Rank::A;
    if (standardDeviation < 0.02) return Rank::B;
    if (standardDeviation < 0.025) return Rank::C;
    return standardDeviation < demands.rankDSpread ? Rank::D : Rank::E;
}

}  // namespace twofold::TapStatistics
