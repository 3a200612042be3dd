// The game's drawings as sprites. A drawing is rasterised when first drawn, for the size at which it is shown, and
// again when it is shown larger; small ones share atlases, so that they batch. What goes unseen for half a minute
// gives its pixels up.
//
// The root tag says all there is to say about the sprite:
//   width, height (or viewBox)    its size in pixels, of which 100 make a world unit and one makes an interface unit
//   data-pixels-per-unit="64"     another world scale
//   data-pivot="0.5 0"            the pivot, as a fraction from the bottom left; the centre when absent
//   data-border="8 8 8 8"         slice borders in pixels: left, bottom, right, top; one number stands for all four
//   data-max-scale="1"            for soft art (skies, glows): never rasterised larger than this times its size
//
// Only edges inside the picture are smoothed: leave a transparent margin round art that turns.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace twofold::Art {

// How long a drawing keeps its pixels unseen. Counted in seconds rather than frames, which come as often as the
// display refreshes and not at all while it is hidden or, for the simulated device, not asked for.
inline constexpr double KEPT_UNSEEN_SECONDS = 30;

// assets/art/NAME.svg, such as "planet/ball". One name always gives one sprite. Throws when the file is missing.
Sprite Get(std::string_view name);
// Empty when the file is missing.
Sprite Find(std::string_view name);

// A drawing made in code. Keep the sprite: each call makes a new one.
Sprite FromSvg(std::string text, std::string name = {});
// The same for a cache that holds its drawings weakly. Such a drawing also lives for as long as it keeps its pixels,
// so that one shown lately is found again without being rasterised anew, and then goes with them.
Sprite FromSvgLingering(std::string text, std::string name = {});

// Drawings in memory, each with its text, whether it holds pixels or not: for watching a long session for growth.
int drawingCount();

// Frees the pixels of drawings that have not been shown for a while. Called once for each drawn frame, with the
// unscaled frame clock.
void Trim(double nowSeconds);

}  // namespace twofold::Art
