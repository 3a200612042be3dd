// Every scene of the game, by the name it is loaded under.
#pragma once

namespace twofold {

void RegisterScenes();

}  // namespace twofold
