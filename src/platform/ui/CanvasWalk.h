// The three questions that are answered by walking a canvas: what to draw, what is under the pointer, and what shows.
#pragma once

#include <optional>

#include "platform/math/Math.h"

namespace twofold {
class Batcher;
}

namespace twofold::ui {

class Box;
class Canvas;

// Takes world positions to the pixels of a target, from its bottom left.
Mat4 ToPixels(const Mat4& viewProjection, IVec2 targetSize);

void PaintCanvas(const Canvas& canvas, Batcher& batcher);

// The frontmost box of the canvas that takes the pointer there, or null.
Box* PickBox(const Canvas& canvas, Vec2 pixels);

struct Exposure {
    float alpha = 1;
    Rect window;  // the part of the screen that the clipping ancestors leave
};

// Empty when the box is on no running canvas.
std::optional<Exposure> ExposureOf(const Box& box);

}  // namespace twofold::ui
