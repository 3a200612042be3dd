/*
 * Passes a shared mesh to the batcher together with its object's matrix, and takes the same
 * vertices through the object's transform to find the world box.
 */
#include "platform/render/MeshRenderer.h"

namespace twofold {

const std::shared_ptr<const Mesh>& Mesh::Quad() {
    // Built once and shared. Both triangles run counter-clockwise and meet along the diagonal from
    // bottom left to top right.
    static const auto quad = std::make_shared<const Mesh>(Mesh{{{{-0.5f, -0.5f, 0}, {0, 0}},
                                                                {{0.5f, -0.5f, 0}, {1, 0}},
                                                                {{0.5f, 0.5f, 0}, {1, 1}},
                                                                {{-0.5f, 0.5f, 0}, {0, 1}}},
                                                               {0, 1, 2, 0, 2, 3}});
    return quad;
}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    // The object has not moved, so nothing else would report the new extent.
    BoundsChanged();
}

Rect MeshRenderer::bounds() const {
    if (!mesh_ || mesh_->vertices.empty()) return {};
    // Starting at a real vertex keeps the box from covering a place the mesh does not reach.
    const Vec2 first = object().ToWorld(mesh_->vertices.front().position);
    Rect box{first, first};
    for (const Vertex& vertex : mesh_->vertices) {
        const Vec2 point = object().ToWorld(vertex.position);
        box = box.Union({point, point});
    }
    return box;
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (!mesh_) return;
    batcher.AddTriangles(material.mainTexture, material, object().localToWorld(), mesh_->vertices, mesh_->indices);
}

}  // namespace twofold
