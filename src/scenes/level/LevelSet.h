// A built-in level's scene while it is being dressed: what the kinds of scenery and of effects work on.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/worlds/World.h"
#include "platform/math/Random.h"
#include "platform/scene/Handle.h"
#include "scenes/level/Arguments.h"
#include "scenes/parts/PlayRig.h"

namespace twofold {

class SceneObject;
class SceneryPiece;
class scrFloor;
class SpriteRenderer;

// One copy of a `scenery` line. Its bodies are what it shows: one for a sprite, many for a scatter. Behaviours and
// inner pieces go on each body.
struct BuiltPiece {
    SceneryPiece* piece = nullptr;
    std::vector<SceneObject*> bodies;
    int sortingOrder = 0;
    bool inFront = false;
};

struct LevelSet {
    scrFloor& floor(int number) const;
    // At the level's first tempo.
    float Seconds(float beats) const { return beats * 60 / level.bpm; }
    // The floors of a list such as "12,chorus+4".
    std::vector<int> Floors(Arguments& arguments, std::string_view key) const;
    // Every piece with one of the names that the key lists.
    std::vector<BuiltPiece> Pieces(Arguments& arguments, std::string_view key) const;

    const WorldLevel& level;
    const PlayRig& rig;
    std::multimap<std::string, BuiltPiece, std::less<>> named;
};

// A mistake in a line is logged with its place, and the rest is still built.
void BuildScenery(LevelSet& set);
void PlaceEffects(LevelSet& set);

// For SceneryKinds.cpp.
struct SceneryJob {
    // An empty object, at that place in the piece.
    SceneObject& AddBody(Vec2 position = Vec2(0), float repeatSpan = 0);

    Arguments& arguments;
    LevelSet& set;
    BuiltPiece& built;
    Random& random;
};

struct SceneryKind {
    std::string_view name;
    void (*build)(SceneryJob&);
    // Unless the line says otherwise:
    float depth = 0;
    bool followsEveryClimb = false;
    bool atLowQuality = false;
};

const SceneryKind& FindSceneryKind(const Statement& line);

// For BehaviourKinds.cpp.
struct BehaviourJob {
    // How long `beats=` lasts.
    float Seconds(float usualBeats);
    SpriteRenderer& RequireSprite();

    Arguments& arguments;
    LevelSet& set;
    SceneObject& body;
    Random& random;
};

void AddBehaviour(BehaviourJob& job);

}  // namespace twofold
