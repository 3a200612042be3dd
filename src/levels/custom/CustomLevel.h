// The driver of the editor scene: it holds the open level and takes it from its file to play, and back to rest.
//
// Its work is spread over three files: loading (CustomLevel.cpp), applying events and preparing effects
// (CustomLevelEffects.cpp, with the rules in events/), and starting and resetting (CustomLevelPlay.cpp). The song, the
// background and the decorations are kept by the classes in media/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "levels/model/LevelData.h"

namespace twofold {

class AppliedEvents;
class LevelSong;
class scrCustomBackgroundSprite;
class scrDecorationManager;
class scrFloor;
class scrPlanet;
class VideoPlayer;

class CustomLevel final : public KRVBase {
public:
    using Floors = std::vector<Handle<scrFloor>>;
    using Events = std::vector<KORVAN::LevelEvent>;

    // In world units.
    static constexpr float tileSize = 1.5f;

    static inline Handle<CustomLevel>& instance = Singletons::customLevel;

    CustomLevel();
    ~CustomLevel() override;

    static float GetTileSize() { return tileSize; }
    static const Floors& floors();
    static bool paused();
    Events& events() { return levelData.levelEvents; }

    // The parts of a level in the order of play: "name1", "name2"... or, for "main" or when `renamed`, "sub1"...
    static std::vector<std::filesystem::path> GetWorldPaths(const std::filesystem::path& levelPath, bool excludeMain,
                                                            bool renamed);
    std::vector<std::filesystem::path> GetWorldPaths() const { return GetWorldPaths(levelPath, false, false); }

    // These log the reason when they return false or nothing.
    bool LoadAndPlayLevel(const std::filesystem::path& path);
    bool LoadLevel(const std::filesystem::path& path);
    // Changes nothing, so that a file that cannot be opened leaves the level as it was.
    static std::optional<KORVAN::LevelData> ReadLevel(const std::filesystem::path& path);
    // What ReadLevel gave becomes the level, and `path` its file.
    void AdoptLevel(const std::filesystem::path& path, KORVAN::LevelData read);
    std::filesystem::path FileOfLevel(const std::string& name) const { return levelPath.parent_path() / name; }

    void SetupConductorWithLevelData() const;
    // After a change to the path. Applies the events too. It costs what changed since the floors were made, and gives
    // what RebuildPath gives.
    void RemakePath();
    // As opening a level does: every floor is made anew.
    void RebuildPath();
    // After a change to the events or the settings. Timed effects are made only while the game is not paused.
    // Angle offsets beyond a floor's sweep are lowered in `levelData` itself.
    void ApplyEventsToFloors();

    void ReloadAssets();
    void ReloadSong();
    bool songIsLoading() const;
    void UpdateBackgroundSprites();
    void SetBackground();
    // Undoes the background events, without reading a file.
    void SetStartingBG();
    void UpdateVideo();
    void UpdateDecorationSprites();

    // False, doing nothing, when the path has a single floor.
    bool Play(int seqID);
    // A level played on its own becomes the editor's, in edit mode.
    void OpenInEditor();
    void FinishCustomLevelLoading(int seqID, scrPlanet& bluePlanet, scrPlanet& redPlanet);
    void ResetScene();
    static void ResetPlanetsPosition();
    static void DisableFilters();

    // Hands every timed effect on the floors to the scheduler, or to its floor's lists for the results of a tap.
    void PrepVfx(bool floorZero);
    // Built-in levels have no events.
    static void PrepVfx(const Floors& listFloors, bool floorZero, const Events* listEvents);
    // Registers the effects that a built-in level's scene put on its floors. With `useComponentNotation` their
    // durations are in beats.
    static void SetFxPlusFromComponents(const Floors& listFloors, bool useComponentNotation);

    // Set by the scene.
    Handle<scrDecorationManager> decHolder;
    Handle<scrCustomBackgroundSprite> customBackground;
    Handle<VideoPlayer> videoBG;
    // The backdrop of a level without a background image.
    Handle<SceneObject> editorBG;
    Handle<SceneObject> camParent;

    KORVAN::LevelData levelData;
    // Also after a failed LoadLevel. The files that the level names lie in its folder.
    std::filesystem::path levelPath;
    // From loading or a reset until play begins.
    bool isLoading = true;
    // Some floor passes at 300 beats a minute or more.
    bool highBPM = false;
    int checkpointsUsed = 0;

private:
    void OnWake() override;
    void OnUpdate() override;

    void ShowBaseBackground(Vec2 parallax) const;
    void RewindScene() const;
    void ResetCamera() const;

    Handle<LevelSong> song_;
    std::int64_t startFrame_ = 0;
    // Play has put its effects on the floors. Editing puts none there but checkpoints, which each pass keeps up.
    bool floorsCarryEffects_ = false;
    std::unique_ptr<AppliedEvents> applied_;
    // A level played standalone reads its images once, however often it restarts.
    bool backgroundsLoaded_ = false;
};

}  // namespace twofold
