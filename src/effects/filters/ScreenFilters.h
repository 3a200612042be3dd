// The image filters of the play camera: one component for each `Filter`, the bloom and the flip.
#pragma once

#include "levels/model/LevelEnums.h"
#include "platform/render/Material.h"
#include "platform/render/ScreenEffect.h"

namespace twofold {

// Draws the picture through assets/shaders/filters/KIND.frag.
class ScreenFilter : public ScreenEffect {
public:
    explicit ScreenFilter(Filter kind);

    Filter kind() const { return kind_; }
    // 1 is a level's 100%. Some kinds have nothing to set.
    void SetIntensity(float intensity);
    // What the intensity came to, in the kind's own unit: a cell size, a speed, an offset.
    float parameter() const { return parameter_; }

    void Apply(const RenderTexture& source, RenderTexture& destination) override;

    float fade = 1;  // how much of the blizzard shows

protected:
    Material MakeMaterial() const;

private:
    Filter kind_;
    float parameter_ = 0;
};

// Mirrors the picture.
class FlipFilter final : public ScreenEffect {
public:
    void Apply(const RenderTexture& source, RenderTexture& destination) override;

    bool flipX = false;
    bool flipY = false;
};

namespace ScreenFilters {

// Gives the camera every filter, the bloom and the flip, all switched off.
void AddAll(SceneObject& camera);
// Null when the camera has none of that kind.
ScreenFilter* Find(const SceneObject& camera, Filter kind);
// The camera's filter of that kind; one is added, switched off, when it has none.
ScreenFilter& Require(SceneObject& camera, Filter kind);
// With neither axis the flip is switched off.
void Flip(SceneObject& camera, bool x, bool y);

}  // namespace ScreenFilters
}  // namespace twofold
