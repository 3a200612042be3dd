// The main menu's scene.
#pragma once

namespace twofold {

class scnMobileMenu;
struct PlayRig;

void BuildMobileMenuScene();

// Its pieces, each of which hands itself to the menu.
void BuildIntroRoad(scnMobileMenu& menu, const PlayRig& rig);
void BuildColorScreen(scnMobileMenu& menu);
// All that stays in place while the camera slides.
void BuildMenuControls(scnMobileMenu& menu);

}  // namespace twofold
