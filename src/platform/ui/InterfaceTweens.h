// Tweens of boxes, graphics and groups. Each belongs to the component it is given.
#pragma once

#include "platform/math/Color.h"
#include "platform/tween/Tweens.h"

namespace twofold::ui {
class Box;
class Graphic;
class Group;
}  // namespace twofold::ui

namespace twofold::Tweens {

Tween MoveAnchored(ui::Box& box, Vec2 end, float duration);
Tween MoveAnchored(ui::Box& box, Axis axis, float end, float duration);
Tween MovePivot(ui::Box& box, Axis axis, float end, float duration);
Tween Resize(ui::Box& box, Vec2 endSizeDelta, float duration);

Tween Recolor(ui::Graphic& graphic, Color end, float duration);
Tween Fade(ui::Graphic& graphic, float endAlpha, float duration);
Tween Fade(ui::Group& group, float endAlpha, float duration);

}  // namespace twofold::Tweens
