// The scene "scnPresentation": a level on a solid path over a lake of lava, seen at a slant.
#pragma once

namespace twofold {

void BuildPresentationScene();

}  // namespace twofold
