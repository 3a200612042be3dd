// What a landing on one of the menu world's moving gems does. A gem waits on the player's side of its gap, because a
// number key or the return from a level can put the player on the other side without it.
#pragma once

#include <string>

#include "effects/ffxBase.h"

namespace twofold {

class scrMenuMovingFloor;

// Between the two rows of portals. It is built at its upper stop.
class GemLift final : public ffxBase {
public:
    explicit GemLift(float drop) : drop_(drop) {}

    void doEffect() override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void PrepareSlide(std::string id, Vec2 from, Vec2 to);

    float drop_;
    Vec2 top_{0};
    Vec2 bottom_{0};
    Handle<scrMenuMovingFloor> gem_;
};

// To the island of extra worlds and back.
class GemFerry final : public ffxBase {
public:
    void doEffect() override;

private:
    void OnUpdate() override;
};

}  // namespace twofold
