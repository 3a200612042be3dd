#include "editor/scnEditor.h"

#include "editor/EditorNotification.h"
#include "foundation/GCS.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "gameplay/hud/scrUIController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

scnEditor::scnEditor() {
    instance = this;
    Singletons::editorRole.Fill(*this);
}

bool scnEditor::paused() {
    return controller().paused;
}

void scnEditor::OnWake() {
    standalone_ = GCS::standaloneLevelMode;
    GCS::checkpointNum = 0;
    scrController::deaths = -1;
}

void scnEditor::OnStart() {
    TogglePause();
    filenameText->text = JXString::Get("editor.levelNotSaved");
}

void scnEditor::OnUpdate() {
    levelEditorCanvas->SetEnabled(!standalone_ && paused());
    if (standalone_) return;
    uicontroller().canvas->SetEnabled(!paused());
}

void scnEditor::TogglePause() {
    GCS::checkpointNum = 0;
    if (!standalone_) ResetScene();
}

void scnEditor::PauseIfUnpaused() {
    if (!paused()) TogglePause();
}

void scnEditor::ResetScene() {
    autoFailed = false;
    customLevel().ResetScene();
    // The reset has killed whatever was uncovering the screen.
    uicontroller().SetToTransparent();
    ui::ClearFocus();
}

void scnEditor::ShowNotification(std::string_view text) {
    notification->Show(text);
}

void scnEditor::ShowFileName(std::string_view text) {
    filenameText->text = fmt::format("<b>{}</b>", text);
}

}  // namespace twofold
