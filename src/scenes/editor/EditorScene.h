// The scene in which custom levels are edited, and also played standalone.
#pragma once

namespace twofold {

void BuildEditorScene();

}  // namespace twofold
