// The custom-level browser: the library as a column of tiles that the planets walk. The tile under the pivot is the
// selected level, and the tile beside the column leads into it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "menus/browser/LevelLibrary.h"
#include "platform/math/Color.h"

namespace twofold {

class CustomLevelTile;
class EntranceTile;
class LevelDisplay;
class SpriteRenderer;
namespace ui {
class Text;
}

class scnCLS final : public KRVBase {
public:
    static inline Handle<scnCLS>& instance = Singletons::cls;
    // Key 7 cycles it, for a look at the log; the previews do not ask for it.
    static inline int loadSongMode = 0;

    scnCLS() { instance = this; }

    void ConfirmIntro();
    // Reads the library anew.
    void Refresh();
    void BrowseZip() { StartTask(ImportChosenPackages()); }
    void ToggleSpeedTrial();
    // Hides the selected level until the browser is left. No file is removed.
    void DeleteLevel();
    void EnterLevel();
    void Leave() const;
    // With `snap` the planet jumps onto the tile.
    void SelectLevel(CustomLevelTile& tile, bool snap);

    int levelCount() const { return static_cast<int>(loadedLevels_.size()); }
    // Null before the first selection.
    const LibraryLevel* selectedLevel() const;

    // Set by the scene.
    Handle<LevelDisplay> display;
    Handle<EntranceTile> entranceTile;
    Handle<SceneObject> floorContainer;
    Handle<SceneObject> portalAndSign;
    Handle<SceneObject> introContainer;
    Handle<SceneObject> errorCanvas;
    Handle<ui::Text> statusText;
    Handle<SpriteRenderer> bgSprite;
    Color bgColor;
    Color bgColorSpeedTrial;
    Template tileTemplate;
    Template labelTemplate;
    Template gemTemplate;
    Template chainTopTemplate;
    Template chainBottomTemplate;
    int levelCountForLoop = 10;
    // In seconds.
    float secondsForHold = 0.35f;
    float secondsForHoldExtra = 1.5f;
    float autoScrollInterval = 0.1f;
    float portalTransitionTimeNormal = 0.5f;
    float portalTransitionTimeInstant = 0.25f;

private:
    void OnStart() override;
    void OnUpdate() override;

    void DisableCLS(bool disable);
    void MakeFloor();
    void AddColumnEnds() const;
    Task<> ImportChosenPackages();

    static void CycleLoadSongMode();
    void FitView() const;
    void HandleKeys();
    void HandleScrolling();
    void ShiftPlanet(bool down);
    static void MoveToFloorAtPosition(Vec2 position);
    void DisplayWhenSettled();
    void LabelNearbyTiles() const;

    // In column order; the two run side by side.
    std::vector<LibraryLevel> loadedLevels_;
    std::vector<Handle<CustomLevelTile>> loadedLevelTiles_;
    std::set<std::string> hiddenLevels_;
    std::string levelToSelect_;
    float holdTimer_ = 0;
    float autoscrollTimer_ = 0;
    float levelTransitionTimer_ = 0;
    bool changingLevel_ = false;
    bool instantSelect_ = false;
    bool disablePlanets_ = false;
    bool speedTrial_ = false;
    bool importing_ = false;
};

}  // namespace twofold
