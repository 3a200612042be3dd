// The play controller: one run of a level from the first press to its result, or the walk through a menu world.
//
// Its work is spread over four files: waking, the states and the tap (scrController.cpp), starting a run
// (scrControllerStart.cpp), failing and winning (scrControllerEnd.cpp), and leaving the scene
// (scrControllerTravel.cpp).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "foundation/Services.h"
#include "foundation/SharedEnums.h"
#include "platform/math/Color.h"
#include "platform/tween/Ease.h"

namespace twofold {

class ControllerKeys;
class ffxPlusBase;
class HitTextPool;
class scrBackgroundBars;
class scrCamera;
class scrDpadInputChecker;
class ScreenEffect;
class scrFailBar;
class scrFloor;
class scrLetterPress;
class scrMissIndicator;
class scrMistakesManager;
class scrPlanet;
enum class Filter;
template <typename>
class StateMachine;

TWOFOLD_NAMED_ENUM(PlayState, Start, Countdown, Checkpoint, PlayerControl, Fail, Fail2, Won);

class scrController final : public KRVBase, public PlayRole {
public:
    using States = PlayState;
    using EffectList = std::vector<Handle<ffxPlusBase>>;

    // Destination codes, held by portal floors and menus.
    static constexpr int EndOfLevel = -1;
    static constexpr int LastLevelPlayed = -2;
    static constexpr int CalibrationScene = -3;
    static constexpr int EditorScene = -4;
    static constexpr int CustomLevelsScene = -5;
    static constexpr int PreviousLevel = -10;
    static constexpr int NextLevel = -11;
    static constexpr int LowerSpeed = -12;
    static constexpr int HigherSpeed = -13;
    static constexpr int GoToLevel = -14;
    static constexpr int GoToLevelSpeedTrial = -15;
    static constexpr int GoToWorldBossIfReached = -16;
    static constexpr int StorePage = -77777;
    static constexpr int StoredDestination = -999;

    // In place of a floor number.
    static constexpr int DontScrub = -1;
    static constexpr int KeepCheckpoint = -1;

    // The world index of a level that belongs to none and so keeps no records.
    static constexpr int NO_WORLD = -1;

    static inline Handle<scrController>& instance = Singletons::controller;
    // Fails in a row on one level.
    static inline int deaths = 0;
    // From 0 to 10.
    static inline int volume = 0;
    static inline std::string currentWorldString;
    static inline int currentWorld = 0;

    scrController();
    ~scrController() override;

    // For Services::play.
    static std::unique_ptr<PlayService> MakeService();
    // Hands `volume` to the mixer.
    static void ApplyVolume();

    static bool isGameWorld() { return instance->gameworld; }
    static bool levelEditorMode() { return isLevelEditor(); }
    // The editor scene, unless it is only playing a custom level.
    static bool isEditing();
    static bool CLSMode() { return static_cast<bool>(Singletons::cls); }
    static bool audioPaused();
    static void setAudioPaused(bool value);
    // As a fraction.
    static float percentComplete();

    // In a speed trial, the text followed by the multiplier.
    static std::string WithMultiplier(const std::string& text);

    // Null until the pivot has been put on a floor.
    scrFloor* currFloor() const;
    float startRadius() const { return isbigtiles ? 1.5f : 1; }
    bool IsPercentCompleteBest() const { return percentComplete() > oldPercentComplete; }

    States currentState() const;
    bool CheckStateIs(States state) const { return currentState() == state; }
    void ChangeState(States state);
    void ChangeToStartState() { ChangeState(States::Start); }

    // Taps.
    bool ValidInputWasTriggered() const;
    int CountValidKeysPressed() const;
    void Hit();
    void OnDamage();
    void ClearMisses();
    void ShowHitText(HitMargin margin, Vec3 position, float angle);
    static void StartEffects(const EffectList& effects);

    // Returns whether the game is paused afterwards.
    bool TogglePauseGame();
    static void CheckForAudioOutputChange();
    // An empty key leads back to the menu's origin.
    void JumpToWorldPortal(std::string_view world, bool instant);

    // Starting a run.
    void Awake_Rewind();
    Task<> WaitForStartCo(int seqID);
    void Start_Rewind(int startFloor);
    Task<> ResetCustomLevel();
    void Scrub(int floor, bool forceNoPreRoll);
    void ScrubAdjacent(bool forward) { Scrub(currentSeqID + (forward ? 1 : -1), true); }
    // The floor at which the music comes in, a countdown before `floor`.
    static int FindScrubStart(int floor, bool forceNoPreRoll);

    // Ending it.
    void FailAction(bool overload);
    void OnLandOnPortal(int destination, std::string arguments);

    // Leaving the scene.
    void PortalTravelAction(int code);
    void TravelTo(int code, std::string arguments);
    static void StartLoadingScene(WipeDirection direction);
    static void QuitToMainMenu();
    void Restart() override;
    static void LoadCustomLevel(const std::filesystem::path& path);
    static void LoadCustomWorld(const std::filesystem::path& path);
    void GoToNextLevel();
    void GoToPrevLevel();
    void SkipLevel() { PortalTravelAction(StoredDestination); }

    // Set by the scene. A playable level has `gameworld`; a menu world has no countdown and no failing.
    bool gameworld = false;
    bool isbosslevel = false;
    bool islastlevel = false;
    bool issololevel = false;
    float solomargin = 60;  // degrees
    bool isbigtiles = true;
    bool d_tiling = true;
    bool usingOutlines = false;
    bool stickToFloor = false;
    bool forceNoCountdown = false;
    bool gifMaking = false;
    bool speedsounds = true;
    bool calculateAnglesAndTimesAtRuntime = true;
    bool useComponentNotationForFx = true;
    bool forceHitTextOnScreen = false;
    float hitTextMinBorderDistance = 1;
    int customCheckpoint = 0;
    int colourscheme = -1;
    int d_currentArtID = 1;  // the parallax layers that the debug keys tune
    Color goldTextColor = Color::Rgb(0xFFC857);
    Handle<scrCamera> camy;
    Handle<scrFailBar> failbar;
    Handle<scrBackgroundBars> bgbars;
    Handle<SceneObject> background;
    Handle<SceneObject> lofiBackground;
    Template hitTextTemplate;
    Template animatedPortalTemplate;
    Template missIndicator;
    Template letterTemplate;
    // Holds the pause menu, which fills Singletons::pauseMenu.
    Template canvasTemplate;
    // Measures the frame rate in benchmark mode.
    Template benchmarkTemplate;

    // The run.
    Handle<scrPlanet> redPlanet;
    Handle<scrPlanet> bluePlanet;
    Handle<scrPlanet> chosenplanet;
    Handle<scrMistakesManager> mistakesManager;
    double speed = 1;
    bool isCW = true;
    Ease rotationEase = Ease::Linear;
    int rotationEaseParts = 1;
    int currentSeqID = 0;
    int keyBufferCount = 0;
    bool responsive = true;
    bool moving = false;
    bool paused = false;
    bool goShown = false;
    bool startedFromCheckpoint = false;
    bool disableCongratsMessage = false;
    bool benchmarkMode = false;
    bool setupComplete = false;
    float startVolume = 1;
    float oldPercentComplete = 0;
    int menuPhase = 0;
    float boothModeDebounceCounter = 0;
    float boothModeDebounceCooldownTime = 0.1f;
    std::string levelName;
    std::string caption;
    int portalDestination = EndOfLevel;
    std::string portalArguments;
    EndLevelType endLevelType = EndLevelType::None;

    // Started by the judgement of a tap; a floor with conditional events replaces all five.
    EffectList perfectEffects;
    EffectList hitEffects;
    EffectList barelyEffects;
    EffectList missEffects;
    EffectList lossEffects;

    std::vector<Handle<scrMissIndicator>> missesOnCurrFloor;
    std::vector<Handle<scrLetterPress>> typingLetters;
    Handle<SceneObject> hitTextContainer;
    // Empty outside playable levels.
    std::map<Filter, Handle<ScreenEffect>> filterToComp;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { ApplyVolume(); }
    void OnApplicationPause(bool inBackground) override;

    std::string CurrentLevelName() const override { return levelName; }
    std::string CurrentWorldKey() const override { return currentWorldString; }
    float DebugSpeed() const override { return debugSpeed_; }
    void SetDebugSpeed(float factor) override { debugSpeed_ = factor; }
    bool IsPauseMenuShown() const override;
    void OpenSettingsPage() override;
    void ShowInCaption(std::string_view text) override;

    static bool isPlayingCustomLevel() { return isLevelEditor() && !isEditing(); }
    static bool keepsRecords() { return currentWorld != NO_WORLD; }
    bool isOnLastFloor() const;

    void MakeNewFilterDictionary();
    void SetFilter(Filter filter, bool on);
    void ChooseCheckpoint() const;
    void DefineStates();
    void ShowBackground();
    void NameLevel();
    void SaveDataSetup();
    void BeginLevel();
    void FollowMovingPlatform();
    void SetPaused(bool value);

    void Countdown_Update();
    void Checkpoint_Update();
    void Checkpoint_Exit();
    void PlayerControl_Update();
    bool AcceptsPresses() const;

    void AnimatePortals() const;
    void HandEffectsToScheduler(int seqID, bool standalone) const;
    void RebuildUpToCheckpoint();
    void StartMusicAtCheckpoint();
    void OnMusicScheduled();
    void PostSong();

    void Fail2Action();
    void Fail2_Update();
    void Won_Enter();
    void Won_Update();
    void SaveLoss();
    void ShowMilestone() const;
    // Returns the key of the text to show, or nothing.
    std::string_view SaveWin();

    void LeaveAfterWin();
    void ReloadAtSpeed(float step, WipeDirection direction);

    Handle<StateMachine<States>> machine_;
    Handle<scrDpadInputChecker> dpadInputChecker_;
    std::unique_ptr<ControllerKeys> keys_;
    std::unique_ptr<HitTextPool> hitTexts_;
    // The song position at which the run-up to a checkpoint began.
    double startTime_ = 0;
    std::int64_t frameStart_ = 0;
    std::int64_t frameResumed_ = -1;
    float debugSpeed_ = 0;
    Handle<RunningTask> reset_;
    bool travelling_ = false;
};

}  // namespace twofold
