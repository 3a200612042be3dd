// The frequency spectrum of a stretch of sound, seen through a Blackman-Harris window.
#pragma once

#include <span>

namespace twofold {

// Takes twice as many samples as there are bins. The bins divide the range up to half the sample rate evenly, and a
// full-scale sine in the middle of one reads 1. For the main thread; allocates only when the size changes.
void ComputeSpectrum(std::span<const float> samples, std::span<float> bins);

}  // namespace twofold
