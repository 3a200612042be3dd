#include "scenes/editor/Inspectors.h"

#include "editor/files/EditorFiles.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "platform/ui/Box.h"

namespace twofold {

void BuildInspectors(scnEditor& editor, ui::Box& settingsBox, ui::Box& inspectorBox) {
    editor.settingsPanel = settingsBox.Add<KORVAN::InspectorPanel>();
    editor.inspectorPanel = inspectorBox.Add<KORVAN::InspectorPanel>();
}

void BuildOverlays(scnEditor& editor, ui::Box& layer) {
    editor.popups = layer.Add<EditorPopups>();
    editor.files = editor.object().Add<EditorFiles>();
}

}  // namespace twofold
