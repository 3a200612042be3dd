// Setters for single components of a placement, each keeping the others, and other one-line conveniences.
#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/scene/Transform.h"

namespace twofold {

class AudioSource;

namespace ui {
class Box;
}

namespace JXExtensions {

// In world space.
void MoveX(Transform& transform, float x);
void MoveY(Transform& transform, float y);
void MoveZ(Transform& transform, float z);
void MoveXY(Transform& transform, float x, float y);
void MoveXY(Transform& transform, Vec2 position);

// Relative to the parent.
void LocalMoveX(Transform& transform, float x);
void LocalMoveY(Transform& transform, float y);
void LocalMoveZ(Transform& transform, float z);
void LocalMoveXY(Transform& transform, float x, float y);
// These add to the current local position, so repeated calls accumulate, whereas repeating a
// LocalMove call with the same value changes nothing more.
void TranslateX(Transform& transform, float amount);
void TranslateY(Transform& transform, float amount);
void TranslateZ(Transform& transform, float amount);
void ScaleX(Transform& transform, float x);
void ScaleY(Transform& transform, float y);
void ScaleZ(Transform& transform, float z);
void ScaleXY(Transform& transform, float x, float y);
void ScaleXY(Transform& transform, float both);

void SetAnchorPosX(ui::Box& rect, float x);
void SetAnchorPosY(ui::Box& rect, float y);

bool IsActuallyPlayingNotJustScheduled(const AudioSource& sound);

// Alpha is the top byte: 0x80FF0000 has alpha 128 / 255, about 0.5. The colour is passed on with
// the alpha bits still above it.
constexpr Color ARGBToColor(std::uint32_t argb) {
    return Color::Rgb(argb, (argb >> 24) / 255.0f);
}
// Alpha is the lowest byte, so the colour is shifted down first: 0xFF000080 becomes 0xFF0000 with
// alpha 128 / 255.
constexpr Color RGBAToColor(std::uint32_t rgba) {
    return Color::Rgb(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

// Of 5 items, index 4 is followed by 0. The count must not be 0, which would divide by zero.
constexpr int IncrementWrap(int index, int count) {
    return (index + 1) % count;
}
// Index 0 is handled apart because % keeps the sign in C++: (0 - 1) % 5 is -1, not the wanted 4.
constexpr int DecrementWrap(int index, int count) {
    return index == 0 ? count - 1 : index - 1;
}

}  // namespace JXExtensions
}  // namespace twofold
