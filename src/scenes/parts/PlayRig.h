// Builds what every scene with a play controller shares: the cameras, the conductor, the planets, the path builder,
// the HUD, the flashes, the visual settings and the controller itself, wired to each other.
#pragma once

#include <string>

#include "platform/math/Color.h"

namespace twofold {

class SceneObject;
class scrCamera;
class scrConductor;
class scrController;
class scrLevelMaker;
class scrPlanet;
class scrUIController;
class scrVfx;

enum class PlayRigKind {
    Level,
    Editor,  // a playable level whose path and song come later
    Menu,    // no countdown and no failing; square floors, placed by the scene
};

struct PlayRigOptions {
    PlayRigKind kind = PlayRigKind::Level;
    // As the build rendered them, such as "Music/menu.ogg".
    std::string song;
    std::string secondLayer;
    float bpm = 100;
    Color background = Color::Rgb(0x0B1026);
    Color accent = Color::Rgb(0xFFC857);  // of the spectrum bars
    bool bigTiles = true;                 // never in a menu
};

struct PlayRig {
    scrController& controller;
    scrConductor& conductor;
    scrCamera& camera;
    scrPlanet& red;
    scrPlanet& blue;
    scrLevelMaker& levelMaker;  // without floors yet
    scrUIController& hud;
    scrVfx& vfx;
};

// For a scene builder: nothing has woken when it returns, so any field may still be changed.
PlayRig BuildPlayRig(const PlayRigOptions& options = {});

// The bars that jump with the song and flash on hits and misses. Returns their row.
SceneObject& AddSpectrumBars(const PlayRig& rig);

}  // namespace twofold
