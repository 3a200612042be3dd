// The first thing seen: the night sky over the observatory, and the logo.
#pragma once

namespace twofold {

void BuildSplashScene();

}  // namespace twofold
