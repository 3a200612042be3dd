// The editor's keyboard commands.
#pragma once

namespace twofold {

class scnEditor;

namespace EditorKeys {

// Runs the commands whose keys went down in this frame. Only for edit mode, when nothing else has the keyboard.
void Run(scnEditor& editor);

}  // namespace EditorKeys
}  // namespace twofold
