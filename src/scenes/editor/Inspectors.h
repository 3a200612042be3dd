// Builds the editor's two inspectors, and what is shown over them.
#pragma once

namespace twofold {

class scnEditor;

namespace ui {
class Box;
}

// Fills in `settingsPanel` and `inspectorPanel`. Each box is docked at its side of the screen with an anchored x of 0,
// between the top bar and the play buttons. Its tabs stand outside it, towards the middle.
void BuildInspectors(scnEditor& editor, ui::Box& settingsBox, ui::Box& inspectorBox);

// Fills in `popups` and `files`. The layer covers the screen, over the rest of the editor's interface.
void BuildOverlays(scnEditor& editor, ui::Box& layer);

}  // namespace twofold
