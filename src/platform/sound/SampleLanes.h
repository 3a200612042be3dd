// Four samples in one register, for the loops of the audio thread that the compiler would leave one sample at a time.
#pragma once

#include <cstring>

namespace twofold {

inline constexpr int LANES = 4;
using Lanes = float __attribute__((vector_size(LANES * sizeof(float))));

inline Lanes LoadLanes(const float* values) {
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

inline void StoreLanes(Lanes lanes, float* values) {
    std::memcpy(values, &lanes, sizeof lanes);
}

}  // namespace twofold
