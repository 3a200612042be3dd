// The state behind a Tween handle, and the list of those that run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Tween.h"

namespace twofold {

class TweenNode : public Tracked {
public:
    TweenNode(const Tracked& tweenOwner, float seconds);
    virtual ~TweenNode() = default;

    // Puts a new node on the running list.
    static Handle<TweenNode> Launch(std::unique_ptr<TweenNode> node);
    // Ended nodes stay listed, no longer alive, until the next update; adopted ones leave a null.
    static std::vector<std::unique_ptr<TweenNode>>& running();

    // Shows the state `time` seconds after the start of the delay, with the callbacks due. A failure ends the tween.
    void MoveTo(double time);
    void Complete();
    // Back to before the start, showing the start values.
    void Rewind();
    virtual void Kill() { Retire(); }

    bool endless() const { return loops < 0; }
    double length() const { return delay + duration * (endless() ? 1 : loops); }
    double elapsed() const { return elapsed_; }
    bool begun() const { return begun_; }
    bool complete() const { return complete_; }

    Handle<const Tracked> owner;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool kept = false;
    std::function<void()> whenUpdated;
    std::function<void()> whenComplete;
    std::string id;

protected:
    // Reads the start values, when the delay first ends.
    virtual void Begin() {}
    // `progress` is eased.
    virtual void Show(float /*progress*/) {}
    // Playing crossed into another loop.
    virtual void Wrap() {}

    bool playsBackwards() const { return loopMode == LoopMode::BackAndForth && loop_ % 2 == 1; }

private:
    void Step(double time);

    double elapsed_ = 0;
    std::int64_t loop_ = 0;
    bool begun_ = false;
    bool complete_ = false;
};

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(const Tracked& tweenOwner);

    // Takes a node off the running list and onto this timeline.
    void Adopt(double start, const TweenNode& child);
    void Kill() override;

    // Where the latest appended step starts.
    double lastStart = 0;

private:
    struct Entry {
        double start;
        std::unique_ptr<TweenNode> node;
    };

    void Show(float progress) override;
    void Wrap() override;
    void PlayTo(double time);
    void RewindTo(double time);

    std::vector<Entry> steps_;
    double shown_ = 0;
};

}  // namespace twofold
