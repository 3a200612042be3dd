// The black scene between a wipe and the scene that it leads to.
#pragma once

namespace twofold {

void BuildLoadingScene();

}  // namespace twofold
