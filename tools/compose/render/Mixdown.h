// Turns a performance into a finished song.
#pragma once

#include <string>

#include "compose/render/Performance.h"
#include "compose/render/SoundFont.h"

namespace twofold::compose {

// At the performance's loudness, with room for the encoder's overshoot and for the hitsounds on top.
Stereo MixDown(const Performance& performance, SoundFont& font);

// The bytes of an Ogg Vorbis file.
std::string EncodeSong(const Stereo& song);

}  // namespace twofold::compose
