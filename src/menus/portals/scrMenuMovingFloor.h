// A floor of a menu world that carries the planets: between the rows of portals, in a hop, or to the island of extra
// worlds and back. The scene calls these from landings. None does anything while the floor is inactive.
#pragma once

#include "foundation/KRVBase.h"
#include "gameplay/PlayRoles.h"

namespace twofold {

class scrMenuMovingFloor final : public KRVBase, public MovingFloor {
public:
    // From the start of a hop to its landing.
    static constexpr float HOP_SECONDS = 0.9f;

    bool IsMoving() const override { return moving; }

    // These restart the scene's tweens named "MoveGemDown" or "MoveGemUp": this floor's own, or all.
    void RunAnimation(bool down) { Run(down, &object()); }
    void RunAnimationGlobal(bool down) { Run(down, nullptr); }
    void XtraPop(bool popIn);
    void Hop();
    void Hop2Xtra();
    void Xtra2Front();
    void ResetPos();
    // Makes that its place of rest, and puts it there.
    void RestAt(Vec2 position);
    // Out of sight and reach under `surface`, from where XtraPop raises it.
    void SinkBelow(Vec2 surface);
    void MoveCamera(bool down) const;
    void MoveCameraX(bool down) const;

    bool moving = false;
    Vec2 xtraIslandEntrance{-9, 10};
    Vec2 entranceToXtraIsland{0, 3};
    bool atIsland = false;

private:
    void OnWake() override;

    bool usable() const { return object().activeInHierarchy(); }
    void Run(bool down, const Tracked* owner);
    void Depart();
    void Arrive(bool onIsland);
    Vec3 Above(float height) const { return originalPos_ + Vec3(0, height, 0); }

    Vec3 originalPos_{0};
    bool xtraHidden_ = false;
};

}  // namespace twofold
