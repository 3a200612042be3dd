// What a landing on one of the menu world's moving gems does. A gem waits on the player's side of its gap, because a
// number key or the return from a level can put the player on the other side without it.
#pragma once

#include <string>
#include <vector>

#include "effects/ffxBase.h"
#include "platform/tween/Tween.h"

namespace twofold {

class scrMenuMovingFloor;

// Between the two rows of portals. It is built at its upper stop. All lifts travel together, so that each waits on
// the row where the player arrives.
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
    std::vector<Tween> slides_;
};

// To the island of extra worlds and back. It rises out of the water beside the player, and hops for joy the first
// time that it sails.
class GemFerry final : public ffxBase {
public:
    void doEffect() override;

private:
    void OnUpdate() override;
    scrMenuMovingFloor& gem() const;

    bool surfaced_ = false;
};

}  // namespace twofold
