// Builds everything that the editor shows while a level is edited.
#pragma once

#include "platform/scene/SceneObject.h"

namespace twofold {

class EditorPanels;
class scnEditor;

namespace ui {
class Box;
}

// For scnEditor::buildInterface.
void BuildEditorInterface(scnEditor& editor);

// For JXConstants::template_eventIndicator.
void BuildEventIndicator(SceneObject& root);

// The pieces of the first, each in a file of its own.
void BuildPathAids(scnEditor& editor, SceneObject& parent);
// With the file menu, which slides out from behind it.
void BuildTopBar(scnEditor& editor, ui::Box& screen);
void BuildShortcutsPanel(EditorPanels& panels, ui::Box& screen);
void BuildEventPicker(scnEditor& editor, ui::Box& screen);

}  // namespace twofold
