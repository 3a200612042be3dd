// The controller of the editor scene. That scene also plays custom levels standalone, and the editor then keeps out
// of sight.
#pragma once

#include "foundation/KRVBase.h"
#include "gameplay/PlayRoles.h"

namespace twofold {

class EditorNotification;

namespace ui {
class Canvas;
class Text;
}  // namespace ui

class scnEditor final : public KRVBase, public EditorRole {
public:
    static inline Handle<scnEditor>& instance = Singletons::editor;

    scnEditor();

    // True exactly in edit mode.
    static bool paused();

    // Always ends in edit mode, unless the scene plays standalone.
    void TogglePause();
    void PauseIfUnpaused();
    void ResetScene();
    void SwitchToEditMode() override { TogglePause(); }

    void ShowNotification(std::string_view text) override;

    // Set by the scene.
    Handle<ui::Canvas> levelEditorCanvas;
    Handle<ui::Text> filenameText;
    Handle<EditorNotification> notification;

    // Auto-play has lost a test run.
    bool autoFailed = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    // The mascot is never seen in standalone play.
    void MascotBlink() override {}
    void OnAutoPlayFailed() override { autoFailed = true; }
    void ShowFileName(std::string_view text) override;

    // For the whole life of the scene: the game's own switch goes off while the screen is still being wiped.
    bool standalone_ = false;
};

}  // namespace twofold
