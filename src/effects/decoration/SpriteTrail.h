// A trail of fading copies behind a moving sprite. The copies are made once; each update hands their state one back.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSettings.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

class SpriteTrail final : public Behaviour {
public:
    enum class OnTopDirection { None, Left, Right, Up, Down, Forwards, Back };
    // Fixed steps give a trail of the same length at every frame rate.
    enum class UpdateCycle { Frame, FixedStep, Late };

    int TrailLength() const { return trailLength_; }
    void setTrailLength(int length);
    // The newest first.
    const std::vector<Handle<SpriteRenderer>>& trailObjects() const { return copies_; }
    void Clear();

    bool isActive = true;
    Handle<SpriteRenderer> spriteRenderer;   // its own object's unless set
    Gradient colorOverTime = Colors::White;  // 0 is the newest copy
    bool blendWithSpriteColor = false;
    // Without these the copies take the sprite's.
    std::optional<Material> trailMaterial;
    std::optional<SortingLayer> sortingLayer;

    // The copies are layered by depth instead of by sorting order.
    bool trailOnZAxis = false;
    float zAxisRate = 0.0001f;
    // Moving this way, the copies go in front of the sprite.
    OnTopDirection awayFromCamera = OnTopDirection::Back;

    // What makes a new copy, besides a change of place, rotation, scale or colour.
    bool animateOnSpriteChange = false;
    bool animateOnlyOnSpriteChange = false;
    float distanceToActivate = 0;
    bool requireThisVelocity = false;  // the distance must be covered within one update
    bool requireChange = false;        // drift alone makes none

    UpdateCycle updateCycle = UpdateCycle::Frame;
    // The drift of the copies in each update.
    Vec3 velocity{0};
    Vec3 acceleration{0};
    bool stayLockedToSprite = false;  // the drift counts from the sprite, not from the copy before
    bool useLastPosition = true;      // a new copy shows where the sprite was, not where it is

private:
    struct Pose {
        static Pose Of(const SpriteRenderer& sprite);

        Vec3 position{0};
        Vec3 angles{0};
        Vec3 scale{1};
        Sprite sprite;
        Color color;
        bool flipX = false;
        bool flipY = false;
    };

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }
    void OnDestroy() override;

    void PoolObjects();
    void MyUpdate();
    void HandBack(int slot, const Pose& now);
    void Emit(const Pose& now);
    void Show(int slot, const Pose& pose, const SpriteRenderer& model, bool inFront);
    bool ShouldMakeNew(const Pose& now) const;
    bool MovedAwayFromCamera(Vec3 position) const;

    int trailLength_ = 6;
    Pose last_;
    Handle<SceneObject> parent_;
    std::vector<Handle<SpriteRenderer>> copies_;
    float secondsOwed_ = 0;
};

}  // namespace twofold
