// The arithmetic of a calibration run: how late a tap was, and whether the taps agree well enough to be trusted.
// Times are seconds.
#pragma once

#include <span>

#include "platform/system/EnumNames.h"

namespace twofold::TapStatistics {

enum class Feedback { OK, Inconsistent, Sparse };
TWOFOLD_NAMED_ENUM(Rank, E, D, C, B, A, S);

// The phone build's song is shorter, so it asks for fewer taps; it also allows fewer strays.
struct Demands {
    int mostOutliers;
    int fewestTaps;
    double rankDSpread;
};
inline constexpr Demands PHONE_DEMANDS{3, 7, 0.06};
inline constexpr Demands DESKTOP_DEMANDS{5, 10, 0.05};

struct Verdict {
    Feedback feedback = Feedback::OK;
    // Both without the outliers.
    double averageTimeOffset = 0;
    double standardDeviation = 0;
};

// How late a tap at this angle of the planet was. Beats fall at pi/2 and every half turn from there. A tap may be up to
// a quarter beat early, except on a real phone, whose sound is so late that none ever is.
double GetOffset(double angleRadians, double bpm, bool realPhone);

// 0 for no taps.
double Mean(std::span<const double> offsets);
Verdict CheckConsistency(std::span<const double> offsets, const Demands& demands);
Rank RankOf(double standardDeviation, const Demands& demands);

}  // namespace twofold::TapStatistics
