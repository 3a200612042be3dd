// What one camera sees, in drawing order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/culling/SpatialIndex.h"

namespace twofold {

class Camera;
class Renderer;
class RenderTexture;

class VisibleSet {
public:
    // Holds every running renderer.
    static SpatialIndex& Index();
    // The running renderers that overlap a part of the world now, in no particular order.
    static std::vector<Renderer*> RenderersIn(const Rect& area);

    // The index must be up to date.
    explicit VisibleSet(const Camera& camera);

    void Draw(const RenderTexture& target) const;

private:
    struct Item {
        int sortingLayer;
        int sortingOrder;
        int renderQueue;
        float nearness;
        std::uint64_t creationOrder;
        Renderer* renderer;

        auto operator<=>(const Item&) const = default;
    };

    Mat4 viewProjection_;
    std::vector<Item> items_;
    std::vector<Renderer*> masks_;
    bool anyMasked_ = false;
};

}  // namespace twofold
