// Draws a mesh with its material's main texture. There is no depth buffer: a solid needs a material that culls back
// faces, and solids overlap by sorting order.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace twofold {

struct Mesh {
    // A square of one unit around the origin.
    static const std::shared_ptr<const Mesh>& Quad();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three for each triangle, counter-clockwise seen from its front
};

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = Mesh::Quad());

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    Rect bounds() const override;
    void Draw(Batcher& batcher) override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace twofold
