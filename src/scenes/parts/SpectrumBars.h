// Builds the bars that jump with the song along the bottom of the static background camera's view.
#pragma once

#include "platform/math/Color.h"

namespace twofold {

class scrBackgroundBars;
class SceneObject;

// "BGbars", coloured by scrVfx's colour scheme. Hand them to the controller and both planets, which flash them.
scrBackgroundBars& BuildSpectrumBars(int sortingOrder = 0);

// "BarMaker": a skyline of one colour across the view, which neither flashes nor shows the fail meter.
void BuildSpectrumSkyline(SceneObject& parent, Color color, int sortingOrder);

}  // namespace twofold
