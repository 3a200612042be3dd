/*
 * Two vectors run in parallel: index i is the same contact in both, so entries are added and
 * erased together. Each frame starts with BeginFrame, which drops ended touches and clears the
 * deltas, and Apply then folds in that frame's events.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace twofold {

void TouchTracker::BeginFrame() {
    // Runs backwards, since erasing shifts the later entries, which are already done.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended) {
            touches_.erase(touches_.begin() + i);
            fingers_.erase(fingers_.begin() + i);
            continue;
        }
        touches_[i].phase = TouchPhase::Resting;
        touches_[i].delta = Vec2(0);
        // A tap that went down and up within one frame ends here, one frame after it began.
        Follow(i);
    }
}

void TouchTracker::Apply(const FingerEvent& event) {
    // Skipping lifted fingers lets a reused finger id start a new touch.
    const auto finger =
        std::ranges::find_if(fingers_, [&](const Finger& f) { return f.id == event.finger && !f.lifted; });
    if (finger == fingers_.end()) {
        if (event.action != FingerEvent::Action::Down) return;
        touches_.push_back({.id = FreeId(), .position = event.position});
        fingers_.push_back({.id = event.finger, .position = event.position});
        return;
    }

    finger->position = event.position;
    finger->lifted = event.action == FingerEvent::Action::Up;
    // A new touch stays where it landed for this frame and catches up in the next.
    const std::size_t index = finger - fingers_.begin();
    if (touches_[index].phase != TouchPhase::Began) Follow(index);
}

int TouchTracker::FreeId() const {
    int id = 0;
    while (std::ranges::find(touches_, id, &Touch::id) != touches_.end()) ++id;
    return id;
}

void TouchTracker::Follow(std::size_t index) {
    Touch& touch = touches_[index];
    const Finger& finger = fingers_[index];
    // Adds up over a frame's events: moves of 3 and 2 give 5.
    touch.delta += finger.position - touch.position;
    touch.position = finger.position;
    if (finger.lifted) {
        touch.phase = TouchPhase::Ended;
    } else if (touch.delta != Vec2(0)) {
        touch.phase = TouchPhase::Moved;
    }
}

}  // namespace twofold
