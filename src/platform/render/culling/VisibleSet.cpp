/*
 * Picks the renderers in a camera's view, sorts them and draws them through one batcher. The
 * constructor does the picking and sorting, and Draw replays the result, with masks going to the
 * stencil before the renderers that test it. The set holds plain pointers, so the renderers must
 * stay alive until it has been drawn.
 */
#include "platform/render/culling/VisibleSet.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/DrawCall.h"
#include "platform/scene/Guard.h"

namespace twofold {

SpatialIndex& VisibleSet::Index() {
    // Never destroyed: renderers may outlive every static.
    static SpatialIndex& index = *new SpatialIndex;
    return index;
}

std::vector<Renderer*> VisibleSet::RenderersIn(const Rect& area) {
    std::vector<SpatialIndex::Entry*> found;
    Index().Update();
    Index().Query(area, found);
    std::vector<Renderer*> renderers;
    renderers.reserve(found.size());
    // The cast relies on nothing but renderers being added to this index.
    for (SpatialIndex::Entry* entry : found) renderers.push_back(static_cast<Renderer*>(entry));
    return renderers;
}

VisibleSet::VisibleSet(const Camera& camera) : viewProjection_(camera.viewProjection()) {
    std::vector<SpatialIndex::Entry*> found;
    Index().Query(camera.visibleBounds(), found);
    items_.reserve(found.size());
    const Vec3 forward = camera.forward();
    for (SpatialIndex::Entry* entry : found) {
        auto* renderer = static_cast<Renderer*>(entry);
        const SceneObject& object = renderer->object();
        // Layer 5 is tested against bit 5 of the mask; the & 31 keeps the shift in range.
        if ((camera.cullingMask >> (object.layer & 31) & 1) == 0) continue;
        if (renderer->isMask()) {
            masks_.push_back(renderer);
            continue;
        }
        const float distance = glm::dot(forward, object.position());
        // A NaN in the sort key would break the strict ordering that std::sort needs.
        if (std::isnan(distance)) continue;
        anyMasked_ |= renderer->maskInteraction != MaskInteraction::None;
        // The negated distance puts farther renderers first, so nearer ones paint over them.
        // Creation order settles ties.
        items_.push_back({static_cast<int>(renderer->sortingLayer), renderer->sortingOrder,
                          renderer->material.renderQueue, -distance, renderer->creationOrder_, renderer});
    }
    std::sort(items_.begin(), items_.end());
}

void VisibleSet::Draw(const RenderTexture& target) const {
    Batcher batcher(target, viewProjection_);
    const auto draw = [&](Renderer& renderer) { Guard(renderer.name(), [&] { renderer.Draw(batcher); }); };
    // With no masked renderer in view, the target needs no stencil and the masks are not drawn.
    if (anyMasked_) {
        ClearMask(target);
        batcher.SetWritingMask(true);
        for (Renderer* mask : masks_) draw(*mask);
        batcher.SetWritingMask(false);
    }
    for (const Item& item : items_) {
        batcher.SetMaskInteraction(item.renderer->maskInteraction);
        draw(*item.renderer);
    }
    batcher.Flush();
}

}  // namespace twofold
