// The scene "scnCLS": the column of custom levels, with the selected one's portal and card to its left.
#pragma once

namespace twofold {

void BuildBrowserScene();

}  // namespace twofold
