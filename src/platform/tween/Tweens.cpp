/*
 * Builds tweens that move, scale, turn, shake or call back, and advances the running ones.
 * Builders pair a getter for the start value with a setter for each step, and the nodes behind
 * them share one running list. Update moves the live nodes on by scaled or unscaled time, then
 * drops the ended ones. The bulk calls walk the same list, so a tween adopted by a sequence is
 * reached only through that sequence.
 */
#include "platform/tween/Tweens.h"

#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace twofold::Tweens {
namespace {

// One of a transform's vectors.
struct Channel {
    Vec3 (*get)(const SceneObject&);
    void (Transform::*set)(Vec3);
};

constexpr Channel POSITION{[](const SceneObject& o) { return o.position(); }, &Transform::SetPosition};
constexpr Channel LOCAL_POSITION{[](const SceneObject& o) { return o.localPosition(); }, &Transform::SetLocalPosition};
constexpr Channel ANGLES{[](const SceneObject& o) { return o.angles(); }, &Transform::SetAngles};
constexpr Channel LOCAL_ANGLES{[](const SceneObject& o) { return o.localAngles(); }, &Transform::SetLocalAngles};
constexpr Channel SCALE{[](const SceneObject& o) { return o.localScale(); }, &Transform::SetLocalScale};

constexpr glm::bvec3 ALL_AXES{true};
constexpr glm::bvec3 PLANE{true, true, false};

glm::bvec3 Only(Axis axis) {
    return {axis == Axis::X, axis == Axis::Y, axis == Axis::Z};
}

// The closures outlive this call and hold `channel` by reference, so it must be one of the
// constants above, not a local. `object` is held the same way; it is also the owner, and a node
// whose owner is gone ends before it shows anything more.
Tween Drive(SceneObject& object, const Channel& channel, glm::bvec3 axes, Vec3 end, float duration) {
    const auto get = [&object, &channel] { return channel.get(object); };
    // Axes outside the mask are read afresh at each step, so separate tweens of x and y can run on
    // one object. With Only(Axis::X) and an end of (5, 5, 5), y and z keep what they hold at that
    // moment.
    const auto set = [&object, &channel, axes](Vec3 value) {
        (object.*channel.set)(glm::all(axes) ? value : glm::mix(channel.get(object), value, axes));
    };
    return To(object, get, set, end, duration);
}

// Adds offsetAt(progress) to the channel's start value.
template <typename Offset>
Tween Displace(SceneObject& object, const Channel& channel, float duration, Offset offsetAt) {
    // The offsets carry their own timing, so the progress must reach them linear.
    return Animate(
               object, duration, [&object, &channel] { return channel.get(object); },
               [&object, &channel, offsetAt](Vec3 start, float t) { (object.*channel.set)(start + offsetAt(t)); })
        .Eased(Ease::Linear);
}

int SwingCount(int vibrato, float duration) {
    // `vibrato` counts swings per second: 10 over 0.35 seconds gives 3. The minimum of 2 leaves a
    // shake at least one turning point between its two resting ends.
    return std::max(TruncateToInt(static_cast<double>(vibrato) * duration), 2);
}

// Each turning point is derived from its number, so a shake of any length costs no memory and can be sought.
class Rattle {
public:
    Rattle(const ShakeShape& shape, float duration)
        : shape_(shape), swings_(SwingCount(shape.vibrato, duration)), seed_(Random::Shared().Bits()) {}

    // With 5 swings, progress 0.5 lies 2.5 swings in; OutQuad turns the half into 0.75, so the
    // result is three quarters of the way from point 2 to point 3.
    Vec3 operator()(float progress) const {
        const double along = static_cast<double>(progress) * swings_;
        // At progress 1 the quotient equals the swing count, so the cap keeps the last swing and
        // `within` reaches 1.
        const int swing = std::min(TruncateToInt(along), swings_ - 1);
        const float within = Eased(Ease::OutQuad, static_cast<float>(along - swing));
        return Lerp(TurningPoint(swing), TurningPoint(swing + 1), within);
    }

private:
    Vec3 TurningPoint(int number) const {
        // Both ends are zero, so the shake leaves from the start value and returns to it.
        if (number <= 0 || number >= swings_) return Vec3(0);
        // The generator depends on the seed and the number alone, so the end of one swing and the
        // start of the next get the same point.
        Random random(seed_ << 32 | static_cast<std::uint32_t>(number));
        // Seeding a fresh generator with the bare seed gives one base axis for the whole shake.
        // Odd points lie on its opposite side, and `randomness` then turns each by up to that many
        // degrees either way.
        const float axis = Random(seed_).Between(0, 360) + (number % 2 == 0 ? 0.0f : 180.0f);
        const Vec2 direction = Rotated({1, 0}, axis + random.Between(-shape_.randomness, shape_.randomness));
        const float depth = random.Between(0.5f, 1) * (number % 2 == 0 ? 1.0f : -1.0f);
        // Over 5 swings, points 1 to 4 have strengths of 1, 0.8, 0.6 and 0.4.
        const float fade = shape_.fadeOut ? 1 - static_cast<float>(number - 1) / static_cast<float>(swings_) : 1;
        return Vec3(direction, depth) * shape_.strength * fade;
    }

    ShakeShape shape_;
    int swings_;
    std::uint64_t seed_;
};

// Progress is measured by distance, so long legs take longer than short ones. With legs of 3 and
// 1, progress 0.5 is 2 units along, or two thirds of the first leg. Without waypoints the result
// is the start.
Vec3 PointAlong(Vec3 start, const std::vector<Vec3>& waypoints, float progress) {
    float length = 0;
    Vec3 from = start;
    for (const Vec3 to : waypoints) length += glm::distance(std::exchange(from, to), to);

    float remaining = length * progress;
    from = start;
    for (const Vec3 to : waypoints) {
        const float leg = glm::distance(from, to);
        // Progress of 1 or more falls through to the last waypoint, so rounding cannot stop the
        // path short and an overshooting curve does not pass its end.
        if (remaining < leg && progress < 1) return Lerp(from, to, remaining / leg);
        remaining -= leg;
        from = to;
    }
    return from;
}

constexpr size_t PREFETCH_DISTANCE = 8;

// A prefetch is only a hint and does not fault, so the null left by an adopted node needs no check
// here.
void PrefetchNode(const TweenNode* node) {
    constexpr size_t CACHE_LINE_BYTES = 64;
    const auto* bytes = reinterpret_cast<const char*>(node);
    for (size_t offset = 0; offset < sizeof(TweenNode); offset += CACHE_LINE_BYTES) __builtin_prefetch(bytes + offset);
}

// Tweens that the action itself creates are left alone.
template <typename Action>
void ForEachAlive(Action action) {
    const auto& nodes = TweenNode::running();
    // The count is fixed up front, and entries are reached by index because a callback may launch
    // tweens and make the vector reallocate.
    for (size_t i = 0, count = nodes.size(); i < count; ++i) {
        // Nodes, owners and the owners' handle entries lie scattered in memory. Asking for them a few tweens ahead
        // hides most of the wait: first for a node, then, once it has come, for what its owner handle reads.
        if (i + 2 * PREFETCH_DISTANCE < count) PrefetchNode(nodes[i + 2 * PREFETCH_DISTANCE].get());
        if (i + PREFETCH_DISTANCE < count && nodes[i + PREFETCH_DISTANCE])
            nodes[i + PREFETCH_DISTANCE]->owner.Prefetch();
        // Checked at each turn, since an earlier action may have ended this node or moved it into
        // a sequence.
        if (nodes[i] && nodes[i]->alive()) action(*nodes[i]);
    }
}

}  // namespace

Tween Progress(const Tracked& owner, float duration, std::function<void(float)> show) {
    return To(
        owner, [] { return 0.0f; }, std::move(show), 1.0f, duration);
}

// The wait is the node's duration, and its completion makes the call. Even a delay of 0 fires in a
// later Update, not here.
Tween After(const Tracked& owner, float delay, std::function<void()> callback) {
    return Tween(TweenNode::Launch(std::make_unique<TweenNode>(owner, delay)))
        .Unscaled()
        .WhenComplete(std::move(callback));
}

Tween Move(SceneObject& object, Vec3 end, float duration) {
    return Drive(object, POSITION, ALL_AXES, end, duration);
}

Tween Move(SceneObject& object, Vec2 end, float duration) {
    // The 0 for z is never written, because the mask leaves that axis out.
    return Drive(object, POSITION, PLANE, Vec3(end, 0), duration);
}

Tween Move(SceneObject& object, Axis axis, float end, float duration) {
    return Drive(object, POSITION, Only(axis), Vec3(end), duration);
}

Tween MoveLocal(SceneObject& object, Vec3 end, float duration) {
    return Drive(object, LOCAL_POSITION, ALL_AXES, end, duration);
}

Tween MoveLocal(SceneObject& object, Vec2 end, float duration) {
    return Drive(object, LOCAL_POSITION, PLANE, Vec3(end, 0), duration);
}

Tween MoveLocal(SceneObject& object, Axis axis, float end, float duration) {
    return Drive(object, LOCAL_POSITION, Only(axis), Vec3(end), duration);
}

Tween Scale(SceneObject& object, Vec3 end, float duration) {
    return Drive(object, SCALE, ALL_AXES, end, duration);
}

Tween Scale(SceneObject& object, float endInPlane, float duration) {
    return Drive(object, SCALE, PLANE, Vec3(endInPlane), duration);
}

Tween Scale(SceneObject& object, Axis axis, float end, float duration) {
    return Drive(object, SCALE, Only(axis), Vec3(end), duration);
}

Tween Rotate(SceneObject& object, float endDegrees, float duration) {
    return Drive(object, ANGLES, Only(Axis::Z), Vec3(endDegrees), duration);
}

Tween RotateLocal(SceneObject& object, float endDegrees, float duration) {
    return Drive(object, LOCAL_ANGLES, Only(Axis::Z), Vec3(endDegrees), duration);
}

Tween MoveAlong(SceneObject& object, std::vector<Vec3> localWaypoints, float duration) {
    return Animate(
        object, duration, [&object] { return object.localPosition(); },
        [&object, waypoints = std::move(localWaypoints)](Vec3 start, float progress) {
            object.SetLocalPosition(PointAlong(start, waypoints, progress));
        });
}

// `field` is held by reference and only `owner` is watched, so the owner must not outlive the
// field. A shake killed midway leaves its current offset in the field.
Tween Shake(const Tracked& owner, Vec3& field, float duration, const ShakeShape& shape) {
    return Animate(
               owner, duration, [&field] { return field; },
               [&field, rattle = Rattle(shape, duration)](Vec3 start, float t) { field = start + rattle(t); })
        .Eased(Ease::Linear);
}

Tween ShakePosition(SceneObject& object, float duration, const ShakeShape& shape) {
    return Displace(object, LOCAL_POSITION, duration, Rattle(shape, duration));
}

Tween ShakeRotation(SceneObject& object, float duration, const ShakeShape& shape) {
    return Displace(object, LOCAL_ANGLES, duration, Rattle(shape, duration));
}

Tween PunchScale(SceneObject& object, float duration, const PunchShape& shape) {
    const auto swings = static_cast<float>(SwingCount(shape.vibrato, duration));
    return Displace(object, SCALE, duration, [shape, swings](float progress) {
        // Each half wave of the sine is one swing, so the direction alternates and a whole number
        // of swings ends at zero.
        const float swing = std::sin(progress * swings * PI);
        // The first swing, which peaks half a swing in, has the full amount.
        const float decay = std::min((1 - progress) / (1 - 0.5f / swings), 1.0f);
        // With 5 swings the first peak, at progress 0.1, has decay 1, and the second, at 0.3, has
        // 0.7 / 0.9, about 0.78. `elasticity` scales only the swings against `amount`.
        return shape.amount * decay * (swing < 0 ? swing * shape.elasticity : swing);
    });
}

void KillAll() {
    ForEachAlive([](TweenNode& node) { node.Kill(); });
}

// Completion callbacks run during the walk, and endless tweens are passed over.
void CompleteAll() {
    ForEachAlive([](TweenNode& node) { node.Complete(); });
}

void KillOwnedBy(const Tracked& owner) {
    ForEachAlive([&](TweenNode& node) {
        if (node.owner == &owner) node.Kill();
    });
}

void CompleteOwnedBy(const Tracked& owner) {
    ForEachAlive([&](TweenNode& node) {
        if (node.owner == &owner) node.Complete();
    });
}

void KillNamed(std::string_view id) {
    ForEachAlive([&](TweenNode& node) {
        if (node.id == id) node.Kill();
    });
}

void CompleteNamed(std::string_view id) {
    ForEachAlive([&](TweenNode& node) {
        if (node.id == id) node.Complete();
    });
}

void RestartNamed(std::string_view id, const Tracked* owner) {
    ForEachAlive([&](TweenNode& node) {
        // Completed tweens that were kept are still alive here, so they play again. A null `owner`
        // matches every owner.
        if (node.id == id && (!owner || node.owner == owner)) Tween(node).Restart();
    });
}

void Reserve(size_t tweens) {
    TweenNode::running().reserve(tweens);
}

size_t activeCount() {
    size_t count = 0;
    // Paused tweens and completed ones that were kept count too; a sequence counts once, whatever
    // its steps.
    ForEachAlive([&](const TweenNode& node) { count += node.owner ? 1 : 0; });
    return count;
}

void Update() {
    const double scaled = Time::delta();
    const double unscaled = Time::unscaledDelta();
    ForEachAlive([&](TweenNode& node) {
        if (!node.owner) return node.Kill();
        const double step = node.unscaled ? unscaled : scaled;
        // With no time passed, nothing is shown and no callback runs. A completed tween that was
        // kept waits here until it is restarted.
        if (step > 0 && !node.paused && !node.complete()) node.MoveTo(node.elapsed() + step);
    });
    // Removal waits until the walk is over, because erasing during it would shift the indices.
    std::erase_if(TweenNode::running(), [](const auto& node) { return !node || !node->alive(); });
}

}  // namespace twofold::Tweens
