// The solid path of the special presentation, and two small components that dress its scene.
#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

// One piece: a disc, and a half-segment towards each neighbour. Angles are degrees, counter-clockwise from right.
class FloorMesh final : public Component {
public:
    void UpdateMesh();
    void UpdateMaterial();

    Handle<SceneObject> circle;
    Handle<SceneObject> start;
    Handle<SceneObject> end;
    // The top faces of the three.
    std::vector<Handle<MeshRenderer>> renderers;
    float startAngle = 0;
    float endAngle = 0;
    float border = 0;
    float width = 1;
    float length = 1;
    float height = 1;
    int index = 0;
    Material material;
};

// Lays the pieces out, as its own children, while the scene is built.
class PathGenerator final : public Component {
public:
    void Generate();

    Template floorTemplate;
    // The direction in which each piece is left.
    std::vector<float> angles;
    float length = 1;
    float width = 1;
    float height = 1;
    float border = 0;
    Material material;
    std::vector<Handle<FloorMesh>> floors;
};

// Turns its object about the vertical axis.
class SimpleRotator final : public Behaviour {
public:
    float speed = 10;  // degrees per second

private:
    void OnUpdate() override { transform().SetAngles(transform().angles() + Vec3(0, speed * Time::delta(), 0)); }
};

class SetSortingLayer final : public Component {
public:
    SetSortingLayer(SortingLayer layer, int order) : sortingLayer_(layer), orderInLayer_(order) {}

private:
    void OnWake() override;

    SortingLayer sortingLayer_;
    int orderInLayer_;
};

}  // namespace twofold
