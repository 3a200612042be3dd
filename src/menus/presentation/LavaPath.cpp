/*
 * Builds a path from a list of angles: Generate walks along them, places one piece at each stop
 * and fills in its fields, and the piece's UpdateMesh turns those fields into rotations, scales
 * and draw order. Changing a field later has no effect until the matching update is called.
 */
#include "menus/presentation/LavaPath.h"

namespace twofold {

void FloorMesh::UpdateMesh() {
    start->SetLocalRotation(startAngle);
    end->SetLocalRotation(endAngle);
    for (const Handle<SceneObject>& half : {start, end}) half->SetLocalScale(Vec2((length - border) / 2, width));
    circle->SetLocalScale(width);
    transform().SetLocalScale(Vec3(1, 1, height));
    UpdateMaterial();
}

void FloorMesh::UpdateMaterial() {
    // Earlier pieces draw over later ones.
    constexpr int ORDER_OF_FIRST_PIECE = 1001;
    for (const Handle<MeshRenderer>& renderer : renderers) {
        renderer->material = material;
        // Piece 0 gets 1001, piece 1 gets 999, and so on down.
        renderer->sortingOrder = ORDER_OF_FIRST_PIECE - 2 * index;
    }
}

void PathGenerator::Generate() {
    object().DestroyChildren();
    // Emptied along with the children, because its size also numbers the new pieces from 0.
    floors.clear();
    Vec2 position(0);
    float arrivedAlong = 0;
    for (const float angle : angles) {
        FloorMesh& piece = floorTemplate.Instantiate(&object()).Require<FloorMesh>();
        piece.transform().SetLocalPosition(position);
        // Turned by half a circle to face back to the previous piece: after a step along 90 this
        // half points to -90. The first piece is treated as reached along 0.
        piece.startAngle = arrivedAlong - 180;
        piece.endAngle = angle;
        piece.length = length;
        piece.width = width;
        piece.height = height;
        piece.border = border;
        piece.index = static_cast<int>(floors.size());
        piece.material = material;
        piece.UpdateMesh();
        floors.emplace_back(piece);

        position += Rotated({length, 0}, angle);
        arrivedAlong = angle;
    }
}

void SetSortingLayer::OnWake() {
    Renderer& renderer = object().Require<Renderer>();
    renderer.sortingLayer = sortingLayer_;
    renderer.sortingOrder = orderInLayer_;
}

}  // namespace twofold
