// Hands the lowest floor of the game what it needs from those above it.
#pragma once

namespace twofold {

void InstallServices();

}  // namespace twofold
