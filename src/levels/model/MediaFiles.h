// Which files a level may name as its sounds and its pictures, told by their extensions.
#pragma once

#include <string_view>

namespace twofold::JXEditorUtils {

// Ignoring case, so that "Tune.OGG" is a sound.
bool HasAudioFileExtension(std::string_view filename);
bool HasImageFileExtension(std::string_view filename);

}  // namespace twofold::JXEditorUtils
