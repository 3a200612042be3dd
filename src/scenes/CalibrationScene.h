// The screen that measures the input offset: a dial on which a planet orbits to a song, and its texts and panels.
#pragma once

namespace twofold {

void BuildCalibrationScene();

}  // namespace twofold
