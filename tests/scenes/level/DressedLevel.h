// A boss level built from a few lines of a world file, and a player for it.
#pragma once

#include <gmock/gmock.h>

#include "drive/TestPlayer.h"
#include "effects/backdrop/SceneryPiece.h"
#include "levels/worlds/World.h"
#include "platform/scene/Stage.h"
#include "scenes/level/LevelScene.h"

namespace twofold {

// The dress begins on line 1, and the path is 24 beats in a straight line unless `notes` says otherwise.
struct DressedLevel {
    explicit DressedLevel(const std::string& dress, const std::string& notes = "1*24", IVec2 size = {320, 180})
        : game({.scene = "1-1"}, {.size = size}) {
        const std::string text = dress + "\nlevel 1-X\nbpm 120\nsection verse = " + notes;
        const WorldLevel level = World::FromStatements("1", ParseStatements(text, "test.world")).levels.at(0);
        Stage::Get().RegisterScene("1-X", [level] { BuildLevelScene(level); });
    }

    void Load() {
        Stage::Get().LoadScene("1-X");
        game.Step();
        player.WaitForPrompt();
        game.StepSeconds(1);
    }

    // As fractions of the screen, from the top left.
    testing::AssertionResult Shows(Vec2 place, Pixel expected) {
        const Image picture = game.Screenshot();
        const IVec2 at(place * Vec2(picture.size() - 1));
        const Pixel seen = picture.at(at.x, at.y);
        if (std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b) < 12) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "saw " << +seen.r << "," << +seen.g << "," << +seen.b;
    }

    static SceneryPiece& Piece(std::string_view kind) { return Stage::Get().Find(kind)->Require<SceneryPiece>(); }

    Driver game;
    TestPlayer player{game};
};

}  // namespace twofold
