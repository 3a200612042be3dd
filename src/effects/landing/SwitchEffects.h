// One-shot effects that throw a switch somewhere else in the scene.
#pragma once

#include <functional>
#include <vector>

#include "effects/ffxBase.h"

namespace twofold {

class PathAnimation;

// Sets the pace of the scenery that moves by itself.
class ffxSpeed final : public ffxBase {
public:
    void doEffect() override { setD_speed(speed); }

    float speed = 1;
};

class ffxSetMenuPhase final : public ffxBase {
public:
    void doEffect() override;

    int phase = 0;
};

class ffxCallFunction final : public ffxBase {
public:
    void doEffect() override;

    std::vector<std::function<void()>> ue;
};

// Plays or pauses a path animation.
class ffxScriptEnable final : public ffxBase {
public:
    void doEffect() override;

    Handle<PathAnimation> path;
    bool enable = false;
};

}  // namespace twofold
