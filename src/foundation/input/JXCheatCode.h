// Recognises one sequence of keys typed one after another.
#pragma once

#include <vector>

#include "platform/input/Key.h"

namespace twofold {

class JXCheatCode {
public:
    explicit JXCheatCode(std::vector<Key> keys) : cheatCode_(std::move(keys)) {}

    // At most once per frame. True in the frame that completes the sequence. On the phone menu its two buttons count
    // as the left and right arrow keys. An empty sequence is never completed.
    bool CheckCheatCode();

private:
    bool complete() const { return currentIndex_ == cheatCode_.size(); }
    void Advance(bool matched) { currentIndex_ = matched ? currentIndex_ + 1 : 0; }
    void FollowKeys();
    void FollowMenuButtons();

    std::vector<Key> cheatCode_;
    std::size_t currentIndex_ = 0;
};

}  // namespace twofold
