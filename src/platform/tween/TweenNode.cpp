#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/Guard.h"

namespace twofold {
namespace {

// Sums of frame times fall a hair short of round figures.
constexpr double END_TOLERANCE_SECONDS = 1e-6;
constexpr double LONGEST_SECONDS = 1e9;
constexpr double MOST_LOOPS = 1e15;

}  // namespace

TweenNode::TweenNode(const Tracked& tweenOwner, float seconds)
    : owner(tweenOwner), duration(seconds > 0 ? std::min<double>(seconds, LONGEST_SECONDS) : 0) {}

std::vector<std::unique_ptr<TweenNode>>& TweenNode::running() {
    static auto& nodes = *new std::vector<std::unique_ptr<TweenNode>>;
    return nodes;
}

Handle<TweenNode> TweenNode::Launch(std::unique_ptr<TweenNode> node) {
    return *running().emplace_back(std::move(node));
}

void TweenNode::MoveTo(double time) {
    if (!alive()) return;
    if (!owner) return Kill();
    try {
        Step(time);
    } catch (const std::exception& failure) {
        ReportFailure(id.empty() ? "a tween" : id, failure);
        Kill();
    }
}

void TweenNode::Step(double time) {
    elapsed_ = endless() ? time : std::min(time, length());
    if (!begun_) {
        if (!(time >= delay)) return;
        begun_ = true;
        Begin();
    }

    const bool atEnd = !endless() && time + END_TOLERANCE_SECONDS >= length();
    const bool arrived = atEnd && !complete_;
    complete_ = atEnd;

    const double played = time > delay && duration > 0 ? std::min((time - delay) / duration, MOST_LOOPS) : 0;
    const std::int64_t loopNow = atEnd ? loops - 1 : static_cast<std::int64_t>(played);
    if (loopNow != loop_) {
        if (loopNow > loop_) Wrap();
        loop_ = loopNow;
    }
    const float fraction = atEnd ? 1 : static_cast<float>(played - static_cast<double>(loopNow));
    if (alive()) Show(Eased(ease, playsBackwards() ? 1 - fraction : fraction));
    if (alive() && owner && whenUpdated) whenUpdated();

    if (!arrived || !alive() || !complete_) return;
    if (owner && whenComplete) {
        // A copy, because the callback may replace itself.
        const std::function<void()> callback = whenComplete;
        callback();
    }
    // The callback may have restarted the tween.
    if (complete_ && !kept) Kill();
}

void TweenNode::Complete() {
    if (!endless() && !complete_) MoveTo(length());
}

void TweenNode::Rewind() {
    MoveTo(-1);
    elapsed_ = 0;
}

SequenceNode::SequenceNode(const Tracked& tweenOwner) : TweenNode(tweenOwner, 0) {
    ease = Ease::Linear;
}

void SequenceNode::Adopt(double start, const TweenNode& child) {
    // It was nearly always launched a moment ago.
    const auto listed = std::find_if(running().rbegin(), running().rend(), [&](auto& n) { return n.get() == &child; });
    if (listed == running().rend() || &child == this) throw std::logic_error("A tween can be in only one sequence");
    std::unique_ptr<TweenNode> node = std::move(*listed);
    node->kept = true;
    if (node->endless()) node->loops = 1;
    duration = std::max(duration, start + node->length());
    steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Entry::start), {start, std::move(node)});
}

void SequenceNode::Kill() {
    TweenNode::Kill();
    for (const Entry& step : steps_) step.node->Kill();
}

void SequenceNode::Show(float progress) {
    // Before the start, even a call at time 0 is still to come.
    const double time = elapsed() < delay ? -1 : progress * duration;
    time < shown_ ? RewindTo(time) : PlayTo(time);
}

// However far a frame jumps, the loop that it leaves is played out, so that none of its calls is lost.
void SequenceNode::Wrap() {
    if (!playsBackwards()) PlayTo(duration);
    if (playsBackwards() || loopMode == LoopMode::Restart) RewindTo(-1);
}

void SequenceNode::PlayTo(double time) {
    shown_ = time;
    // By index, and against shown_: a callback may add steps or move this sequence.
    for (size_t i = 0; i < steps_.size() && steps_[i].start <= shown_ + END_TOLERANCE_SECONDS; ++i) {
        TweenNode& node = *steps_[i].node;
        if (!node.complete()) node.MoveTo(std::max(shown_ - steps_[i].start, 0.0));
    }
}

void SequenceNode::RewindTo(double time) {
    shown_ = time;
    for (size_t i = steps_.size(); i-- > 0;) {
        TweenNode& node = *steps_[i].node;
        const double local = time - steps_[i].start;
        if (node.begun() && local < node.elapsed()) node.MoveTo(local);
    }
}

}  // namespace twofold
