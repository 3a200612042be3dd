/*
 * Forwards each call on a handle to its node, and composes sequences from other tweens. Settings
 * write straight into the node and return the handle, so copies of a handle all steer the same
 * animation. Sequence steps are first launched like any tween, then moved from the running list
 * onto the timeline.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenNode.h"

namespace twofold {
namespace {

// The cast holds because a Sequence is either empty or built around a SequenceNode.
SequenceNode* AsSequence(const Handle<TweenNode>& node) {
    return static_cast<SequenceNode*>(node.get());
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    if (node_) node_->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (node_) node_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::Looping(int loops, LoopMode mode) const {
    if (!node_) return *this;
    // Zero loops would give the tween no length, so it plays once; any negative count is endless.
    node_->loops = loops == 0 ? 1 : loops;
    node_->loopMode = mode;
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (node_) node_->unscaled = unscaled;
    return *this;
}

Tween Tween::Named(std::string id) const {
    if (node_) node_->id = std::move(id);
    return *this;
}

Tween Tween::Kept() const {
    if (node_) node_->kept = true;
    return *this;
}

Tween Tween::WhenUpdated(std::function<void()> callback) const {
    if (node_) node_->whenUpdated = std::move(callback);
    return *this;
}

Tween Tween::WhenComplete(std::function<void()> callback) const {
    if (node_) node_->whenComplete = std::move(callback);
    return *this;
}

bool Tween::playing() const {
    return node_ && !node_->paused && !node_->complete();
}

// Elapsed time includes the delay: 1.5 seconds into a tween delayed by 0.5, the position is 1.
// During the delay it stays 0.
float Tween::position() const {
    return node_ ? static_cast<float>(std::max(node_->elapsed() - node_->delay, 0.0)) : 0;
}

float Tween::duration() const {
    return node_ ? static_cast<float>(node_->duration) : 0;
}

void Tween::Kill() const {
    if (node_) node_->Kill();
}

void Tween::Complete() const {
    if (node_) node_->Complete();
}

void Tween::CompleteAndKill() const {
    // The callback may overwrite or destroy the variable that this is called on.
    const Tween self = *this;
    self.Complete();
    self.Kill();
}

void Tween::Seek(float position) const {
    // Node time starts with the delay, so seeking to 0 skips the delay and shows the start values.
    if (node_) node_->MoveTo(node_->delay + std::max(0.0f, position));
}

void Tween::Pause() const {
    if (node_) node_->paused = true;
}

void Tween::Resume() const {
    if (node_) node_->paused = false;
}

void Tween::Restart() const {
    Resume();
    if (node_) node_->Rewind();
}

Sequence::Sequence(const Tracked& owner) : Tween(TweenNode::Launch(std::make_unique<SequenceNode>(owner))) {}

Sequence Sequence::Then(Tween tween) const {
    // The current end becomes the new start before With reads it. After steps of 0.2 and 1
    // seconds, the next one starts at 1.2.
    if (SequenceNode* sequence = AsSequence(node_)) sequence->lastStart = sequence->duration;
    return With(tween);
}

Sequence Sequence::With(Tween tween) const {
    SequenceNode* sequence = AsSequence(node_);
    if (sequence && tween.node_) sequence->Adopt(sequence->lastStart, *tween.node_);
    return *this;
}

Sequence Sequence::At(float seconds, Tween tween) const {
    SequenceNode* sequence = AsSequence(node_);
    // lastStart is left alone, so a later With still joins the latest Then, Wait or Call.
    if (sequence && tween.node_) sequence->Adopt(std::max(0.0f, seconds), *tween.node_);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    // The new step needs a live owner to refer to, so once the owner is gone nothing is added.
    if (!node_ || !node_->owner) return *this;
    return Then(Tween(TweenNode::Launch(std::make_unique<TweenNode>(*node_->owner, seconds))));
}

Sequence Sequence::Call(std::function<void()> callback) const {
    if (!node_ || !node_->owner) return *this;
    // A step of no length completes as soon as the timeline reaches it, which fires the callback.
    return Then(
        Tween(TweenNode::Launch(std::make_unique<TweenNode>(*node_->owner, 0))).WhenComplete(std::move(callback)));
}

}  // namespace twofold
