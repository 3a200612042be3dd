// The editor's own clipboard of floors with their events. One copied floor pastes as events; several paste as floors.
#pragma once

#include <vector>

#include "editor/editing/PathEdits.h"

namespace twofold {

class scnEditor;

class EditorClipboard {
public:
    explicit EditorClipboard(scnEditor& editor) : editor_(editor) {}

    void Copy();
    // A single floor gives up its events and stays; a range is deleted.
    void Cut();
    // Replaces a floor's events, inserts floors after it, or replaces a range by floors.
    void Paste();
    // Adds the copied events to those of the selected floor, and of the floors after it.
    void PasteEventsOnTop();

private:
    void CutFloor(int floor);
    void ClearFloor(int floor);
    void PasteEvents(int firstFloor, bool overwrite);
    void PasteFloors();
    void RefreshPictures();

    scnEditor& editor_;
    std::vector<LooseFloor> clipboardCharsEvents_;
};

}  // namespace twofold
