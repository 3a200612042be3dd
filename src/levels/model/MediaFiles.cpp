/*
 * Tells sounds and pictures by comparing the end of a file name with the extensions listed in GCS.
 */
#include "levels/model/MediaFiles.h"

#include <algorithm>
#include <span>
#include <string>

#include "foundation/GCS.h"
#include "platform/system/Strings.h"

namespace twofold::JXEditorUtils {
namespace {

bool HasExtension(std::string_view filename, std::span<const std::string_view> extensions) {
    return std::ranges::any_of(extensions, [filename](std::string_view extension) {
        // The dot is added here, so the lists hold bare extensions. It also makes the extension
        // count as a whole: "tuneogg" does not match "ogg".
        return Strings::EndsWithIgnoringCase(filename, "." + std::string(extension));
    });
}

}  // namespace

bool HasAudioFileExtension(std::string_view filename) {
    return HasExtension(filename, GCS::SupportedAudioFiles);
}

bool HasImageFileExtension(std::string_view filename) {
    return HasExtension(filename, GCS::SupportedImageFiles);
}

}  // namespace twofold::JXEditorUtils
