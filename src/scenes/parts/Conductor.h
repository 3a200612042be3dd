// Builds the song clock of a scene, with its song sources and its sound effects.
#pragma once

#include <string_view>

namespace twofold {

class scrConductor;

// Songs are named as the build rendered them, such as "Music/menu.ogg". The first source is always made, without a clip
// when its song is missing or unnamed; the second only for a `secondLayer`. The caller sets the tempo and the rest.
scrConductor& BuildConductor(std::string_view song = {}, std::string_view secondLayer = {});

}  // namespace twofold
