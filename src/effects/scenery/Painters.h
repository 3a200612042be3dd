// Behaviours that change the picture, the text or the colour of their object by themselves.
#pragma once

#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "platform/render/Sprite.h"

namespace twofold {

class WorldText;

// Shows its sprites in a loop.
class scrSpriteAnimator : public Behaviour {
public:
    float fps = 0;
    std::vector<Sprite> sprites;

private:
    void OnUpdate() override;

    double counter_ = 0;
};

// Fills its texts with a lozenge of random characters, anew after a short and a long wait in turn.
class GlitchText : public Behaviour {
public:
    std::vector<Handle<WorldText>> textMeshes;
    std::string characters;
    float shortInterval = 0;
    float longInterval = 0;

private:
    void OnUpdate() override;

    double nextChangeTime_ = 0;
    bool shortWaitIsNext_ = true;
};

// Gives the mesh of each child a random colour.
class RandomColor : public Behaviour {
private:
    void OnStart() override;
};

// Turns its text gold once the bonus world has been played with the highest possible accuracy.
class scrTextBonusColor : public KRVBase {
private:
    void OnUpdate() override;
};

// The cloud of particles that stands for one planet colour in the menu.
class ColorCloud : public Component {
public:
    void SetSortingOrder(int order);

    Handle<SceneObject> goldSparks;
};

// Switches on what only high visual quality shows.
class HifiEnabler : public Component {
public:
    std::vector<Handle<SceneObject>> objectsToActivate;
    std::vector<Handle<Component>> scriptsToActivate;

private:
    void OnWake() override;
};

}  // namespace twofold
