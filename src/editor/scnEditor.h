// The level editor: it switches its scene between editing and play-testing, and owns the parts that do the editing.
//
// The scene also plays custom levels on their own. The editor then keeps still, and its interface is not built
// unless the player asks to edit the level.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "audio/SoundData.h"
#include "editor/editing/EditorClipboard.h"
#include "editor/editing/EditorHistory.h"
#include "editor/editing/EventEditing.h"
#include "editor/editing/FloorEditing.h"
#include "editor/editing/FloorSelection.h"
#include "editor/input/EditorPointer.h"
#include "foundation/KRVBase.h"
#include "gameplay/PlayRoles.h"
#include "platform/tween/Ease.h"

namespace twofold {

class Camera;
class EditorFiles;
class EditorNotification;
class EditorPanels;
class EditorPopups;
class EventMarkers;
class FloorButtons;
class Mascot;
class PathAids;
class scrFloor;

namespace KORVAN {
class InspectorPanel;
}

namespace ui {
class Canvas;
}

class scnEditor final : public KRVBase, public EditorRole, public SoundLibraryRole {
public:
    // How panels slide, in unscaled seconds.
    static constexpr Ease UIPanelEaseMode = Ease::OutCubic;
    static constexpr float UIPanelEaseDur = 0.25f;

    static inline Handle<scnEditor>& instance = Singletons::editor;

    scnEditor();

    static bool paused();
    static bool playMode() { return !paused(); }
    static KORVAN::LevelData& levelData();
    static std::vector<KORVAN::LevelEvent>& events() { return levelData().levelEvents; }
    static const std::vector<Handle<scrFloor>>& floors();
    static int floorCount() { return static_cast<int>(floors().size()); }
    static scrFloor& floor(int number) { return *floors().at(number); }
    static Camera& camera();
    // Null unless exactly one floor is selected. Good until the path is remade.
    scrFloor* selectedFloor() const;

    // From the selected floor, as soon as the song has been read.
    void Play();
    // Ends a play-test and selects the floor that it began on. Also takes a level from standalone play to editing.
    void SwitchToEditMode() override;
    // Ends in edit mode, whichever mode it finds.
    void TogglePause();
    void PauseIfUnpaused();

    // After a change to the path, or to the whole level. Selected floors that are gone are deselected.
    void RemakePath();
    // As RemakePath, but every floor is made anew: for a level just opened, and before play.
    void RebuildPath();
    // After a change to events or settings. The markers and buttons of the selected floor follow.
    void ApplyEventsToFloors();
    void UpdateDecorationSprites();
    void UpdateBackgroundSprites();
    // Asks for the pictures of an event that comes, goes or moves to be reloaded in the next frame.
    void RefreshPicturesOf(const KORVAN::LevelEvent& evnt);

    // The interface is `height` units high: more makes it smaller.
    void UpdateCanvasScalerResolution(float height);

    void MascotBlink() override;
    void OnAutoPlayFailed() override;
    void ShowNotification(std::string_view text) override;
    // In bold.
    void ShowFileName(std::string_view text) override;

    PreparedClips* preparedClips() override;
    int editorVersion() const override { return version; }
    JXEditorUtils::ClipPlace FindClip(const std::string& filename) const override;
    Task<JXAudioLoadResult> LoadClip(std::string filename) override;

    EditorHistory history{*this};
    FloorSelection selection{*this};
    FloorEditing floorEditing{*this};
    EventEditing eventEditing{*this};
    EditorClipboard clipboard{*this};
    EditorPointer pointer{*this};

    // Set by the scene.
    Handle<EditorNotification> notification;
    // Called when editing begins. It fills in the handles below.
    std::function<void(scnEditor&)> buildInterface;

    Handle<ui::Canvas> levelEditorCanvas;
    // Stays during a play-test.
    Handle<ui::Canvas> mascotCanvas;
    Handle<EditorPanels> panels;
    Handle<Mascot> mascot;
    Handle<PathAids> aids;
    Handle<EventMarkers> markers;
    Handle<FloorButtons> floorButtons;
    Handle<KORVAN::InspectorPanel> inspectorPanel;
    Handle<KORVAN::InspectorPanel> settingsPanel;
    Handle<EditorFiles> files;
    Handle<EditorPopups> popups;

    bool refreshBgSprites = false;
    bool refreshDecSprites = false;

    // Made when the editor wakes.
    std::optional<PreparedClips> preparedAudioClips;
    // Nothing sets it, so the volumes of sound files are always read as the first versions stored them.
    int version = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    int updateOrder() const override;

    bool hasInterface() const { return static_cast<bool>(levelEditorCanvas); }
    void BeginEditing();
    void ResetScene();
    void OnPathRemade();
    void ShowAids();
    void ShowMode();
    void HandleInput();
    void HandleEscape();

    int selectedFloorCached_ = 0;
    bool playAwaitsSong_ = false;
};

}  // namespace twofold
