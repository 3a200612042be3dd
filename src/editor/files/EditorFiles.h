// The editor's file commands.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class EditorFiles final : public KRVBase {
public:
    void NewLevel() {}
    void OpenLevel() {}
    void OpenRecent() {}
    void SaveLevel() {}
    void SaveLevelAs() {}
    void RevealInExplorer() {}
    void OpenDiscord() {}
    void UpdateSongAndLevelSettings() {}

    // Also in the frame in which a dialog closes: the editor takes no input meanwhile.
    bool dialogIsOpen() const { return false; }
};

}  // namespace twofold
