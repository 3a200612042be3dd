// Creates tweens and steers them in groups. Every tween has an owner, the thing it animates, and ends with it. Start
// values are read when the tween begins to play, not when it is made. Times are seconds.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenNode.h"

namespace twofold {

class SceneObject;

// A random rattle around the start value, to which it returns.
struct ShakeShape {
    Vec3 strength{1};       // the largest displacement along each axis
    int vibrato = 10;       // changes of direction per second
    float randomness = 90;  // degrees by which a change may differ from a straight reversal
    bool fadeOut = true;
};

// A spring that swings out and settles back on the start value.
struct PunchShape {
    Vec3 amount{1};
    int vibrato = 10;      // swings per second
    float elasticity = 1;  // how far it swings back past the start, from 0 to 1
};

namespace Tweens {

// Calls `apply(start, progress)` with what `read()` gave at the beginning. Everything below is made of this.
template <typename Read, typename Apply>
Tween Animate(const Tracked& owner, float duration, Read read, Apply apply) {
    struct Node final : TweenNode {
        Node(const Tracked& o, float seconds, Read r, Apply a)
            : TweenNode(o, seconds), read_(std::move(r)), apply_(std::move(a)) {}
        void Begin() override { start_ = read_(); }
        void Show(float progress) override { apply_(start_, progress); }

        Read read_;
        Apply apply_;
        std::decay_t<std::invoke_result_t<Read>> start_{};
    };
    return Tween(TweenNode::Launch(std::make_unique<Node>(owner, duration, std::move(read), std::move(apply))));
}

// A float, vector or colour behind a getter and a setter.
template <typename Get, typename Set>
Tween To(const Tracked& owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float duration) {
    return Animate(owner, duration, std::move(get), [set, end](const auto& start, float progress) {
        set(progress == 1 ? end : LerpUnclamped(start, end, progress));
    });
}

// A field that lives as long as the owner: To(sprite, sprite.color.a, 0, 0.5f).
template <typename T>
Tween To(const Tracked& owner, T& field, std::type_identity_t<T> end, float duration) {
    return To(
        owner, [&field] { return field; }, [&field](const T& value) { field = value; }, end, duration);
}

// Hands the eased progress, from 0 to 1, to `show`.
Tween Progress(const Tracked& owner, float duration, std::function<void(float)> show);

// A delayed call. Unlike the others it runs on unscaled time unless told otherwise.
Tween After(const Tracked& owner, float delay, std::function<void()> callback);

// These belong to the object. The Vec2 forms leave z alone, the axis forms both other axes.
enum class Axis { X, Y, Z };
Tween Move(SceneObject& object, Vec3 end, float duration);
Tween Move(SceneObject& object, Vec2 end, float duration);
Tween Move(SceneObject& object, Axis axis, float end, float duration);
Tween MoveLocal(SceneObject& object, Vec3 end, float duration);
Tween MoveLocal(SceneObject& object, Vec2 end, float duration);
Tween MoveLocal(SceneObject& object, Axis axis, float end, float duration);
Tween Scale(SceneObject& object, Vec3 end, float duration);
Tween Scale(SceneObject& object, float endInPlane, float duration);
Tween Scale(SceneObject& object, Axis axis, float end, float duration);
// To a z angle, through the whole difference: 0 to 720 is two turns.
Tween Rotate(SceneObject& object, float endDegrees, float duration);
Tween RotateLocal(SceneObject& object, float endDegrees, float duration);
// From its local position through the waypoints, at an even speed but for the ease.
Tween MoveAlong(SceneObject& object, std::vector<Vec3> localWaypoints, float duration);

Tween Shake(const Tracked& owner, Vec3& field, float duration, const ShakeShape& shape);
Tween ShakePosition(SceneObject& object, float duration, const ShakeShape& shape);
Tween ShakeRotation(SceneObject& object, float duration, const ShakeShape& shape);
Tween PunchScale(SceneObject& object, float duration, const PunchShape& shape);

// Groups. Tweens inside a sequence answer to the sequence alone. Each call walks all running tweens.
void KillAll();
void CompleteAll();
void KillOwnedBy(const Tracked& owner);
void CompleteOwnedBy(const Tracked& owner);
void KillNamed(std::string_view id);
void CompleteNamed(std::string_view id);
// Only the owner's, when one is given.
void RestartNamed(std::string_view id, const Tracked* owner = nullptr);

void Reserve(size_t tweens);
size_t activeCount();

// Advances every tween by this frame's time. Called by the frame loop.
void Update();

}  // namespace Tweens
}  // namespace twofold
