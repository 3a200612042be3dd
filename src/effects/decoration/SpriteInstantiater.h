// Drops sprites along its object's way. Each stays where it fell, fades and removes itself.
#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSettings.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

class SpriteInstantiater final : public Behaviour {
public:
    Sprite mySprite;
    float delay = 0.1f;  // seconds between two
    float spriteAliveTime = 5;
    bool fadeSprite = true;
    KeyedValue<float> fadeCurve{{0, 1}, {1, 0}};
    Color color = Colors::White;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Drop();

    float timer_ = 0;
    Vec3 lastPosition_{0};
    Handle<SceneObject> parent_;
};

class KillSpriteAfterTime final : public Behaviour {
public:
    float aliveTime = 0;  // without one the object stays for ever
    bool fadeAway = false;
    KeyedValue<float> fadeCurve{{0, 1}, {1, 0}};
    Handle<SpriteRenderer> sr;

private:
    void OnUpdate() override;

    float timer_ = 0;
};

}  // namespace twofold
