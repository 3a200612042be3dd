/*
 * Runs the editor scene: it builds the interface, handles each frame's input and switches between
 * editing and play-testing. A standalone level starts without the interface, and SwitchToEditMode
 * builds it when editing begins. Play and ResetScene are the two ends of a play-test. Changes to
 * the path meet in OnPathRemade, which renews the selection and then the aids drawn over the
 * level. Work that must not become an undo step runs while an Unrecorded object of the history is
 * alive.
 */
#include "editor/scnEditor.h"

#include "editor/EditorNotification.h"
#include "editor/files/EditorFiles.h"
#include "editor/files/LevelPackage.h"
#include "editor/input/EditorKeys.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/EditorView.h"
#include "editor/view/EventMarkers.h"
#include "editor/view/FloorButtons.h"
#include "editor/view/Mascot.h"
#include "editor/view/PathAids.h"
#include "foundation/GCS.h"
#include "foundation/UpdateOrder.h"
#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrUIController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"

namespace twofold {
namespace {

constexpr float MIN_INTERFACE_HEIGHT = 720;
constexpr float ZOOM_PER_NOTCH = 0.25f;
constexpr float WHEEL_DEAD_ZONE_NOTCHES = 0.05f;

bool PauseMenuIsShown() {
    return Singletons::pauseMenu && Singletons::pauseMenu->IsShown();
}

bool PointerIsInScrollArea() {
    const ui::Box* box = ui::BoxAt(Input::mousePosition());
    return box && box->object().GetAbove<ui::ScrollArea>();
}

void ZoomByWheel() {
    const float notches = Input::wheel().y;
    // Over a scroll area the wheel does not zoom. Elsewhere two notches up give Zoom(-0.5), while
    // a jitter of 0.04 notches is ignored.
    if (std::abs(notches) > WHEEL_DEAD_ZONE_NOTCHES && !PointerIsInScrollArea()) {
        EditorView::Zoom(-ZOOM_PER_NOTCH * notches);
    }
}

}  // namespace

scnEditor::scnEditor() {
    instance = this;
    Singletons::editorRole.Fill(*this);
    Singletons::soundLibrary.Fill(*this);
}

bool scnEditor::paused() {
    return controller().paused;
}

KORVAN::LevelData& scnEditor::levelData() {
    return customLevel().levelData;
}

const std::vector<Handle<scrFloor>>& scnEditor::floors() {
    return CustomLevel::floors();
}

Camera& scnEditor::camera() {
    return *controller().camy->camobj;
}

// Null when the selection has no single floor, so callers have to check.
scrFloor* scnEditor::selectedFloor() const {
    const std::optional<int> number = selection.single();
    return number ? &floor(*number) : nullptr;
}

// Before the pause menu, so that the Escape which closes it does nothing here.
int scnEditor::updateOrder() const {
    return UpdateOrder::DEFAULT - 1;
}

void scnEditor::OnWake() {
    GCS::checkpointNum = 0;
    scrController::deaths = -1;
    preparedAudioClips.emplace();
}

void scnEditor::OnStart() {
    if (GCS::standaloneLevelMode) return;
    BeginEditing();
    // TogglePause resets the scene only when there is an interface, so it has to follow
    // BeginEditing.
    TogglePause();
    if (!Persistence::HasAcceptedAgreement()) popups->ShowPopup(true, PopupType::CopyrightWarning, true);
    if (Singletons::chatPresence) Singletons::chatPresence->UpdatePresence();
}

void scnEditor::BeginEditing() {
    const auto step = history.Unrecorded();
    // A standalone level may still be waiting for its first press.
    customLevel().StopAllTasks();
    // A play-test has its own stop button.
    uicontroller().pauseButton->object().SetActive(false);

    // The steps below use the canvases and panels, so the interface has to exist before them.
    buildInterface(*this);
    UpdateCanvasScalerResolution(Persistence::GetEditorScale());
    settingsPanel->Init(GCS::settingsInfo, false);
    inspectorPanel->Init(GCS::levelEventsInfo, true);
    ShowFileName(customLevel().levelPath.filename().string());
}

void scnEditor::OnUpdate() {
    if (!hasInterface()) return;
    selection.UpdateSelectedFloor();
    if (!files->dialogIsOpen() && !PauseMenuIsShown()) {
        HandleInput();
        // Set by Play when the song was still loading. Play is tried again each frame until the
        // song is ready or a play-test is no longer possible.
        if (playAwaitsSong_) Play();
    }
    // The flags gather requests, so several edits in one frame cost a single update. Coming after
    // the input, it includes the edits of this frame.
    if (refreshBgSprites) UpdateBackgroundSprites();
    if (refreshDecSprites) UpdateDecorationSprites();
    ShowMode();
}

void scnEditor::OnQuit() {
    const std::filesystem::path workingFolder = LevelPackage::WorkingFolder();
    std::error_code error;
    // With an error code remove_all reports a failure instead of throwing, and quitting goes on
    // after a warning.
    std::filesystem::remove_all(workingFolder, error);
    if (error) Log::Warning("Cannot remove {}: {}", workingFolder.string(), error.message());
}

void scnEditor::ShowMode() {
    levelEditorCanvas->SetEnabled(paused());
    uicontroller().canvas->SetEnabled(playMode());
    aids->object().SetActive(paused());
}

void scnEditor::HandleInput() {
    if (Input::WentDown(Key::Escape) && !ui::KeyboardIsTaken()) {
        if (playMode()) return SwitchToEditMode();
        HandleEscape();
    }
    ZoomByWheel();
    // Zooming comes before this check and so works during a play-test too. What follows is for
    // editing only.
    if (playMode()) return;

    // Before the keys, so that a command in the frame that ends a drag acts on the level with the drag.
    const bool released = pointer.ReleaseIfLetGo();
    if (!ui::KeyboardIsTaken() && !popups->showingPopup()) EditorKeys::Run(*this);
    // Checked again because a key command may just have started a play-test.
    if (playMode()) return;
    if (Input::wheel() != Vec2(0) || Input::WentUp(Key::MouseLeft)) popups->HidePropertyHelp();
    pointer.Update(released);
}

void scnEditor::HandleEscape() {
    if (selection.span().empty()) {
        panels->ToggleFileActionsPanel();
    } else {
        selection.DeselectFloors();
    }
}

// A play-test changes nothing in the level, but it deselects the floor that it starts from and selects it again at
// its end, and each of those is a step of the history like any other change of selection.
void scnEditor::Play() {
    const bool possible = floorCount() > 1 && paused();
    // Also clears an earlier request once a play-test is no longer possible, for example when only
    // one floor is left.
    playAwaitsSong_ = possible && customLevel().songIsLoading();
    if (!possible || playAwaitsSong_) return;

    // Read before the floors are deselected. Without a single selected floor the play-test starts
    // at floor 0.
    selectedFloorCached_ = selection.single().value_or(0);
    ui::ClearFocus();
    panels->CloseMenus();
    selection.DeselectFloors();
    // Begins only after DeselectFloors, so that the deselection is still recorded.
    const auto step = history.Unrecorded();
    RebuildPath();
    EditorView::ClearFloorGlows();
    EditorView::PlaceCamera(floor(selectedFloorCached_).transform().position());

    controller().currentSeqID = 0;
    GCS::checkpointNum = selectedFloorCached_;
    customLevel().Play(selectedFloorCached_);
    ShowMode();
}

void scnEditor::SwitchToEditMode() {
    // Read before the scene is reset. The selection goes back to the floor where play began, while
    // the view jumps to the floor that was reached.
    const int reached = controller().currentSeqID;
    const auto reselect = [this] {
        TogglePause();
        selection.SelectFloor(selectedFloorCached_, false);
    };
    if (hasInterface()) {
        reselect();
    } else {
        // Coming from standalone play, editing begins here, and its first selection is no step.
        const auto step = history.Unrecorded();
        BeginEditing();
        reselect();
    }
    // Keeps the number within the path: with 10 floors, 12 becomes 9 and -1 becomes 0.
    EditorView::JumpToFloor(std::clamp(reached, 0, floorCount() - 1));
}

// No state is flipped here: every call clears the checkpoint and, with an interface, resets the
// scene. That is how a play-test is ended.
void scnEditor::TogglePause() {
    GCS::checkpointNum = 0;
    if (hasInterface()) ResetScene();
}

void scnEditor::PauseIfUnpaused() {
    if (playMode()) TogglePause();
}

void scnEditor::ResetScene() {
    const auto step = history.Unrecorded();
    ui::ClearFocus();
    // It kills every tween: slides that are under way arrive first, and new ones start after it.
    Tweens::CompleteAll();
    customLevel().ResetScene();
    uicontroller().SetToTransparent();
    EditorView::ClearFloorGlows();
    // Runs after the level's own reset, so that the selection and the aids are renewed for the
    // floors as they are now.
    OnPathRemade();

    mascot->autoFailed = false;
    inspectorPanel->HideAllInspectorTabs();
    inspectorPanel->ShowInspector(false, false);
    files->UpdateSongAndLevelSettings();
    ShowMode();
}

void scnEditor::RemakePath() {
    customLevel().RemakePath();
    OnPathRemade();
}

void scnEditor::RebuildPath() {
    customLevel().RebuildPath();
    OnPathRemade();
}

void scnEditor::OnPathRemade() {
    // The selection goes first because ShowAids asks for the selected floor.
    selection.OnPathRemade();
    ShowAids();
}

// The path itself is not remade here, so the selection is left alone and only the aids are
// redrawn.
void scnEditor::ApplyEventsToFloors() {
    customLevel().ApplyEventsToFloors();
    ShowAids();
}

void scnEditor::ShowAids() {
    // What the pointer has under way is cancelled before the aids are redrawn, so a drag does not
    // carry on across the change.
    pointer.Cancel();
    aids->Redraw();
    markers->ShowEventIndicators(selectedFloor());
    floorButtons->UpdateFloorDirectionButtons(selectedFloor());
}

void scnEditor::UpdateDecorationSprites() {
    // Cleared for direct calls as well, so that OnUpdate does not repeat the work for a request
    // that this call already meets.
    refreshDecSprites = false;
    customLevel().UpdateDecorationSprites();
}

void scnEditor::UpdateBackgroundSprites() {
    refreshBgSprites = false;
    customLevel().UpdateBackgroundSprites();
}

// Only raises the flags, and OnUpdate does the work. The |= keeps a request that an earlier event
// has made.
void scnEditor::RefreshPicturesOf(const KORVAN::LevelEvent& evnt) {
    refreshBgSprites |= EventEditing::EventHasBackgroundSprite(evnt);
    refreshDecSprites |= evnt.eventType == LevelEventType::AddDecoration;
}

void scnEditor::UpdateCanvasScalerResolution(float height) {
    // On a screen 1080 high the limit is 2160, so 3000 becomes 2160 and 500 becomes 720. On one
    // 300 high the limit of 600 gives way to the minimum of 720.
    const float largest = 2 * static_cast<float>(Screen::height());
    // In this order, so that the lower limit holds on a tiny screen and for a stored value that is no number.
    height = std::max(MIN_INTERFACE_HEIGHT, std::min(height, largest));
    // The limited height is stored, so a value out of range is replaced for the next start too.
    Persistence::SetEditorScale(height);
    for (const Handle<ui::Canvas>& canvas : {levelEditorCanvas, mascotCanvas}) {
        canvas->scaler().referenceSize = {height * Screen::aspect(), height};
        canvas->scaler().match = 1;
    }
}

void scnEditor::MascotBlink() {
    // There may be no mascot, and the call then does nothing.
    if (mascot) mascot->Blink();
}

void scnEditor::OnAutoPlayFailed() {
    if (mascot) mascot->Fail();
}

void scnEditor::ShowNotification(std::string_view text) {
    notification->Show(text);
}

void scnEditor::ShowFileName(std::string_view text) {
    // Without panels the name is dropped. BeginEditing shows it once they are built.
    if (panels) panels->ShowFileName(text);
}

}  // namespace twofold
