// Which camera shows an object, and what is drawn over what in the play camera.
#pragma once

#include <cstdint>

namespace twofold {

// Values of SceneObject::layer. The play camera shows every layer that no background camera does.
namespace Layers {

inline constexpr int FOREGROUND = 7;
// Shown by the moving background camera, which sees what the play camera sees.
inline constexpr int MOVING_BACKGROUND = 9;
inline constexpr int BACKGROUND_FLASH = 10;
// Shown by the static background camera, which stays at the origin and is 10 units high.
inline constexpr int STATIC_BACKGROUND = 11;

constexpr std::uint32_t Mask(int layer) {
    return 1u << layer;
}

}  // namespace Layers

// Values of Renderer::sortingOrder.
namespace SortingOrders {

inline constexpr int FLOOR_UNDERGLOW = 90;
inline constexpr int FLOORS_AT_BACK = 97;
// Floors count up from here, two for each, from the last to the first.
inline constexpr int FLOORS = 200;
inline constexpr int PLANETS = 10'000'000;
inline constexpr int ABOVE_PLANETS = PLANETS + 100;

}  // namespace SortingOrders
}  // namespace twofold
