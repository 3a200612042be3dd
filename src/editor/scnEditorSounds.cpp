// How the editor prepares the sounds that level data names.
#include "editor/files/LevelMedia.h"
#include "editor/scnEditor.h"

namespace twofold {

SoundLibraryRole::PreparedClips* scnEditor::preparedClips() {
    return preparedAudioClips ? &*preparedAudioClips : nullptr;
}

JXEditorUtils::ClipPlace scnEditor::FindClip(const std::string& filename) const {
    return JXEditorUtils::FindClip(filename);
}

Task<JXAudioLoadResult> scnEditor::LoadClip(std::string filename) {
    return JXEditorUtils::AudioClipFromFilename(std::move(filename));
}

}  // namespace twofold
