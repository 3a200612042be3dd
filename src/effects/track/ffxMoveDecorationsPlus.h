// Moves, turns and scales the decorations that carry one of its tags, counting from where each was placed.
#pragma once

#include <string>
#include <vector>

#include "effects/ffxPlusBase.h"

namespace twofold {

class scrDecoration;
class scrDecorationManager;

class ffxMoveDecorationsPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    // Moves that lie in the past start together on the first frame of play.
    void ScrubToTime(float) override {}
    size_t workload() const override;

    Handle<scrDecorationManager> decManager;
    float targetX = 0;
    float targetY = 0;
    float targetRot = 0;
    float targetScale = 1;
    std::vector<std::string> targetTags;

private:
    void Move(scrDecoration& decoration) const;
};

}  // namespace twofold
