// The common base of the game's behaviours: the way to the scene singletons, the names of built-in levels, scene
// changes, and the start-up of the process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Diagnostics.h"
#include "foundation/Singletons.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

struct JXConstants;

class KRVBase : public Behaviour {
public:
    // Loads the save and applies its settings. Only the first call of the process does anything.
    static void Startup();

    // These throw when the scene has none; test the slot in Singletons where that can be.
    static scrConductor& conductor() { return *Singletons::conductor; }
    static scrController& controller() { return *Singletons::controller; }
    static scrLevelMaker& lm() { return *Singletons::lm; }
    static scrUIController& uicontroller() { return *Singletons::uicontroller; }
    static scrExtImgHolder& imgHolder() { return *Singletons::imgHolder; }
    static scnMobileMenu& mobileMenu() { return *Singletons::mobileMenu; }
    static scnCLS& cls() { return *Singletons::cls; }
    static scnEditor& editor() { return *Singletons::editor; }
    static CustomLevel& customLevel() { return *Singletons::customLevel; }
    // Made when the scene has none.
    static AudioManager& audioManager();
    static JXConstants& gc();

    // Also true while the editor scene plays a custom level.
    static bool isLevelEditor() { return static_cast<bool>(Singletons::editor); }
    static bool isMobileMenu() { return static_cast<bool>(Singletons::mobileMenu); }
    static bool isCustomLevel();
    // A development run.
    static bool isEngineEditor();
    static bool qp();
    static bool IsAprilFools();

    // The first loaded scene other than the loading scene, which stays loaded under its target.
    static std::string sceneName();
    static bool playerIsOnIntroScene();

    // The play controller's debug speed factor; 1 in a scene without one.
    static float d_speed();
    static void setD_speed(float factor);

    // A built-in level is named "world-number"; a world's last level, its boss, has "X" for its number.
    // Without a name these take the current level. A malformed name or an unknown world throws.
    static std::string currentLevel();
    static int GetLevelNumber(std::optional<std::string_view> levelName = {});
    // Both stay within the current world, whichever world the name has.
    static std::string GetPreviousLevelName(std::optional<std::string_view> levelName = {});
    static std::string GetNextLevelName(std::optional<std::string_view> levelName = {});
    static bool IsInWorldLevelX(std::string_view worldKey, std::string_view levelName);
    static bool IsCurrentLevelBossLevel();
    static std::string GetLocalizedLevelName(std::string_view sceneName);

    // Each kills every tween and replaces the loaded scenes, without a wipe.
    static void GoToScene(std::string_view name);
    static void GoToLevelSelect();
    static void GoToCalibration();
    static void GoToLevelEditor();
    static void RestartScene();

    // The display's own size in pixels, whatever the window's.
    static int GetDisplayWidth();
    static int GetDisplayHeight();

    // Drops the sound player's cached clips.
    static void FlushUnusedMemory();

    // The local position.
    float x() const { return transform().localPosition().x; }
    float y() const { return transform().localPosition().y; }
    void setX(float value) { transform().SetLocalPosition(Vec2(value, y())); }
    void setY(float value) { transform().SetLocalPosition(Vec2(x(), value)); }

    float xGlobal() const { return transform().position().x; }
    float yGlobal() const { return transform().position().y; }
    void setXGlobal(float value) { transform().SetPosition(Vec2(value, yGlobal())); }
    void setYGlobal(float value) { transform().SetPosition(Vec2(xGlobal(), value)); }

    // Called once per beat on the conductor's beat listeners.
    virtual void OnBeat() {}
};

}  // namespace twofold
