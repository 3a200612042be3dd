// The base of everything that cameras draw. A subclass says where it is and adds its triangles to the batcher.
// Renderers draw by sorting layer, then sorting order, then render queue, then from far to near, then oldest first.
#pragma once

#include <cstdint>

#include "platform/render/Batcher.h"
#include "platform/render/culling/SpatialIndex.h"
#include "platform/scene/SceneObject.h"

namespace twofold {

enum class SortingLayer : std::uint8_t { Bg, Default, FgFlash };

class Renderer : public Component, private SpatialIndex::Entry {
public:
    // The box around it in the world.
    virtual Rect bounds() const;
    // Called only for frames that are drawn, once for each camera that sees it. It must not change the scene.
    virtual void Draw(Batcher& batcher) = 0;

    Material material;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

protected:
    Renderer();

    // The box around it in its object's own space. Whoever draws in world space overrides bounds() instead.
    virtual Rect localBounds() const { return {}; }
    // To be called when the bounds change other than by the object moving. Cheap.
    void BoundsChanged();

    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class VisibleSet;

    Rect IndexBounds() const final;
    virtual bool isMask() const { return false; }

    std::uint64_t creationOrder_;
};

// The box around a rectangle once `matrix` has moved it.
Rect TransformedBounds(const Mat4& matrix, const Rect& rect);

}  // namespace twofold
