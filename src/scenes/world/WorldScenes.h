// The menus that are walked with the planets.
#pragma once

namespace twofold {

class SceneObject;

// The stage of progress from which a gem leads to the island.
inline constexpr int ISLAND_STAGE = 5;

// The desktop build's menu world.
void BuildDesktopMenuScene();
// Its island of extra worlds, whose portals go under `portals`.
void BuildIsland(SceneObject& portals);

// The browser build's single screen.
void BuildWebIntroScene();

}  // namespace twofold
