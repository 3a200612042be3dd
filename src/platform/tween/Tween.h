// Handles to running animations; Tweens.h creates them. Unlike other handles, an empty one ignores every call, since
// a tween usually ends by itself. Any of these may be called from inside a tween's own callback.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

namespace twofold {

class TweenNode;

enum class LoopMode { Restart, BackAndForth };

class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Handle<TweenNode> node) : node_(node) {}

    // Settings, chained right after creation. The default is OutQuad, once, at once, on scaled time.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    // Back and forth, each direction counts as one loop.
    Tween Looping(int loops = FOREVER, LoopMode mode = LoopMode::Restart) const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Named(std::string id) const;
    // Stays when complete, so that it can be restarted.
    Tween Kept() const;
    Tween WhenUpdated(std::function<void()> callback) const;
    Tween WhenComplete(std::function<void()> callback) const;

    // Not yet killed or ended.
    bool active() const { return static_cast<bool>(node_); }
    bool playing() const;
    // Seconds played, loops included and the delay not.
    float position() const;
    // Of one loop.
    float duration() const;

    // Stops where it is, without its completion callback.
    void Kill() const;
    // Jumps to the end, with callbacks. An endless tween has no end and goes on.
    void Complete() const;
    void CompleteAndKill() const;
    // Shows that position at once and goes on from there.
    void Seek(float position) const;
    void Pause() const;
    void Resume() const;
    void Restart() const;

protected:
    Handle<TweenNode> node_;

private:
    friend class Sequence;
};

// Tweens laid out on one timeline. It takes over the tweens given to it: they follow its clock, pauses and end.
//
//     Sequence(*this).Then(Tweens::Scale(door, 0, 0.2f)).Wait(1).Call([this] { Leave(); }).Unscaled();
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& owner);

    // After everything so far.
    Sequence Then(Tween tween) const;
    // Together with the latest Then, Wait or Call.
    Sequence With(Tween tween) const;
    Sequence At(float seconds, Tween tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> callback) const;
};

}  // namespace twofold
