// The order of behaviours within a frame; lower runs first. A press is thereby judged against this frame's angle.
#pragma once

namespace twofold::UpdateOrder {

inline constexpr int CONDUCTOR = -300;
inline constexpr int PLANETS = -200;
// Readers of input devices whose answers the controller's state needs in the same frame.
inline constexpr int INPUT_READERS = -150;
inline constexpr int CONTROLLER_STATE = -100;
inline constexpr int DEFAULT = 0;
// Whatever depends on where the camera ends up in this frame.
inline constexpr int AFTER_CAMERA = 100;

}  // namespace twofold::UpdateOrder
