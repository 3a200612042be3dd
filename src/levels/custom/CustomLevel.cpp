/*
 * Takes a level from its file to the scene: it reads and checks the data, sets the conductor,
 * builds the floors, loads song and images, and starts play. The steps share levelData and
 * levelPath, and each relies on those before it, so the order in LoadAndPlayLevel matters. Later
 * changes go through RemakePath, which keeps floors where it can, or RebuildPath, which does not.
 * Both end by applying the events again.
 */
#include "levels/custom/CustomLevel.h"

#include "audio/scrConductor.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/input/KeyCombo.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/LevelBounds.h"
#include "levels/custom/events/AppliedEvents.h"
#include "levels/custom/events/EventEffects.h"
#include "levels/custom/media/LevelSong.h"
#include "levels/custom/media/scrCustomBackgroundSprite.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "levels/scrLevelMaker.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using KORVAN::LevelEvent;

// By then everything else in the scene has had its first frame.
constexpr int FRAMES_BEFORE_LOADING = 3;

float FromPercent(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

// The screen is still covered, so the wipe that quitting starts would only uncover an empty scene.
void GoBackUnseen() {
    scrController::QuitToMainMenu();
    // Goes to the loading scene only if quitting has not already begun to load one.
    if (!Stage::Get().isLoading()) KRVBase::GoToScene(GCNS::sceneLoading);
}

}  // namespace

// Makes this the level that the rest of the program reaches through `instance`.
CustomLevel::CustomLevel() : applied_(std::make_unique<AppliedEvents>()) {
    instance = this;
}

// Defined here because the header only declares AppliedEvents, and the unique_ptr needs the full
// type to delete it.
CustomLevel::~CustomLevel() = default;

const CustomLevel::Floors& CustomLevel::floors() {
    return lm().listFloors;
}

bool CustomLevel::paused() {
    return controller().paused;
}

bool CustomLevel::songIsLoading() const {
    return song_->loading();
}

// Counts up from 1 and stops at the first number without a file. For "song.korvan" beside song1,
// song2 and song4 the result is song1, song2 and then song itself, since the gap at 3 ends the
// search. The main file comes last, as the final part.
std::vector<fs::path> CustomLevel::GetWorldPaths(const fs::path& levelPath, bool excludeMain, bool renamed) {
    const std::string name = levelPath.stem().string();
    const std::string partName = renamed || name == "main" ? "sub" : name;
    std::vector<fs::path> paths;
    while (true) {
        fs::path part = levelPath.parent_path() / fmt::format("{}{}.korvan", partName, paths.size() + 1);
        if (!Files::IsFile(part)) break;
        paths.push_back(std::move(part));
    }
    if (!excludeMain) paths.push_back(levelPath);
    return paths;
}

void CustomLevel::OnWake() {
    Startup();
    FlushUnusedMemory();
    startFrame_ = Time::frame();
    levelData.Setup();
    song_ = object().Add<LevelSong>();
}

void CustomLevel::OnUpdate() {
    // The equality makes this a single attempt, on one frame only. The index must lie within the
    // list, or `at` throws.
    if (GCS::customLevelPaths && Time::frame() == startFrame_ + FRAMES_BEFORE_LOADING) {
        if (!LoadAndPlayLevel(GCS::customLevelPaths->at(GCS::customLevelIndex))) GoBackUnseen();
    }
    if (GCS::standaloneLevelMode && !paused() && JXEditorUtils::CheckForKeyCombo(true, true, Key::E)) OpenInEditor();
}

void CustomLevel::OpenInEditor() {
    if (!Singletons::editorRole) return;
    // Cleared before the switch, since ApplyEventsToFloors and the asset loading treat a
    // standalone level differently from an edited one.
    GCS::standaloneLevelMode = false;
    GCS::speedTrialMode = false;
    Singletons::editorRole->SwitchToEditMode();
    if (Singletons::chatPresence) Singletons::chatPresence->UpdatePresence();
}

// The conductor comes first, because applying the events to the new floors reads its tempo and
// pitch. The assets follow the path, because ReloadSong asks the last floor for its entry time.
// When Play refuses, the level stays loaded although the result is false.
bool CustomLevel::LoadAndPlayLevel(const fs::path& path) {
    if (!LoadLevel(path)) return false;
    if (Singletons::editorRole) Singletons::editorRole->ShowFileName(path.filename().string());
    SetupConductorWithLevelData();
    RebuildPath();
    ReloadAssets();
    if (Singletons::chatPresence) Singletons::chatPresence->UpdatePresence();
    if (Play(0)) return true;
    Log::Error("Cannot play {}: it has a single floor", path.string());
    return false;
}

// The path and isLoading are set before reading and keep their values on failure, while levelData
// still holds the previous level.
bool CustomLevel::LoadLevel(const fs::path& path) {
    levelPath = path;
    isLoading = true;
    std::optional<KORVAN::LevelData> read = ReadLevel(path);
    if (!read) return false;
    AdoptLevel(path, std::move(*read));
    return true;
}

// Works on a local copy. A level that breaks a bound too badly is refused before Enforce gets to
// adjust the rest.
std::optional<KORVAN::LevelData> CustomLevel::ReadLevel(const fs::path& path) {
    KORVAN::LevelData read;
    if (!read.LoadLevel(path)) return std::nullopt;
    if (const std::optional<std::string> reason = LevelBounds::ReasonToRefuse(read)) {
        Log::Error("Cannot play {}: {}", path.string(), *reason);
        return std::nullopt;
    }
    LevelBounds::Enforce(read);
    return read;
}

void CustomLevel::AdoptLevel(const fs::path& path, KORVAN::LevelData read) {
    levelPath = path;
    isLoading = true;
    levelData = std::move(read);
}

void CustomLevel::SetupConductorWithLevelData() const {
    scrConductor& clock = conductor();
    clock.bpm = levelData.bpm();
    // Seconds per beat: 120 beats a minute give 0.5.
    clock.crotchet = clock.crotchetAtStart = 60 / clock.bpm;
    // The level states its offset in milliseconds: 250 becomes 0.25 seconds.
    clock.addoffset = static_cast<float>(levelData.offset()) * 0.001f;
    clock.hitSound = levelData.hitsound();
    clock.hitSoundVolume = FromPercent(levelData.hitsoundVolume());
    clock.separateCountdownTime = levelData.separateCountdownTime();
    clock.song->SetVolume(FromPercent(levelData.volume()));
    // The trial speed multiplies the level's own pitch: 150 percent at a speed of 1.2 plays at
    // 1.8.
    clock.song->SetPitch(FromPercent(levelData.pitch()) * (GCS::speedTrialMode ? GCS::currentSpeedRun : 1));
}

// The level maker reports whether it made all floors anew. If so, nothing remembered about the old
// ones holds and the record is dropped. If not, only the range from `first` to `end` is reported
// as placed, so the events are worked out again for less of the path.
void CustomLevel::RemakePath() {
    lm().leveldata = levelData.pathData;
    const scrLevelMaker::Update update = lm().UpdateLevel();
    if (update.remade) {
        floorsCarryEffects_ = false;
        applied_->Forget();
    } else {
        applied_->FloorsPlaced(update.first, update.end);
    }
    ApplyEventsToFloors();
}

void CustomLevel::RebuildPath() {
    lm().leveldata = levelData.pathData;
    lm().MakeLevel();
    // New floors carry no effects, so ApplyEventsToFloors need not clear any on that account.
    floorsCarryEffects_ = false;
    applied_->Forget();
    ApplyEventsToFloors();
}

void CustomLevel::ReloadAssets() {
    ReloadSong();
    UpdateBackgroundSprites();
    SetBackground();
    UpdateVideo();
}

void CustomLevel::ReloadSong() {
    if (levelData.songFilename().empty()) return song_->Drop();
    std::optional<float> streamedSeconds;
    // Only a standalone level passes a length, the time at which the last floor is entered. The
    // path must therefore exist and have a floor by now.
    if (GCS::standaloneLevelMode) streamedSeconds = static_cast<float>(floors().back()->entryTime);
    song_->Load(levelPath, levelData.songFilename(), streamedSeconds);
}

void CustomLevel::UpdateBackgroundSprites() {
    // The exchange sets the flag even on the first call, which goes on to load. Later standalone
    // calls stop here, while the editor reads the images each time, as its events may have
    // changed.
    if (std::exchange(backgroundsLoaded_, true) && GCS::standaloneLevelMode) return;
    customBackground->ClearSprites();
    for (const LevelEvent& evnt : events()) {
        if (evnt.eventType != LevelEventType::CustomBackground) continue;
        const std::string& image = evnt.GetString("bgImage");
        if (!image.empty()) customBackground->AddSprite(FileOfLevel(image), image);
    }
}

void CustomLevel::SetBackground() {
    const bool namesImage = !levelData.bgImage().empty();
    controller().camy->Bgcamstatic->backgroundColor = levelData.backgroundColor();
    // Must precede ShowBaseBackground, which shows whatever base sprite is set. An empty path
    // stands for no image.
    customBackground->SetBaseSprite(namesImage ? FileOfLevel(levelData.bgImage()) : fs::path());
    ShowBaseBackground(EventEffects::BackgroundParallax(levelData.backgroundSettings));
    editorBG->SetActive(!namesImage);
}

// Reuses the sprite that SetBackground left in place, so a restart needs no file.
void CustomLevel::SetStartingBG() {
    ShowBaseBackground(levelData.bgParallax());
    editorBG->SetActive(!customBackground->baseSprite);
}

void CustomLevel::ShowBaseBackground(Vec2 parallax) const {
    if (!customBackground->baseSprite) return customBackground->ShowNoImage();
    customBackground->SetCustomBG(customBackground->baseSprite, levelData.bgImageColor(), levelData.bgTiling(),
                                  levelData.bgLooping(), levelData.bgFitScreen(), levelData.unscaledSize(),
                                  levelData.bgLockRot());
    customBackground->SetParallax(parallax);
}

void CustomLevel::UpdateVideo() {
    const fs::path file = FileOfLevel(levelData.bgVideo());
    // An empty name is tested separately, because joined to the folder it would name the folder
    // itself.
    const bool exists = !levelData.bgVideo().empty() && Files::IsFile(file);
    videoBG->object().SetActive(exists);
    if (!exists) return;
    videoBG->Prepare(file);
    videoBG->loop = levelData.miscSettings.GetBool("loopVideo");
}

void CustomLevel::UpdateDecorationSprites() {
    scrExtImgHolder& images = *decHolder->imageHolder;
    decHolder->ClearDecorations();
    // A standalone level keeps its images across restarts. The decorations are made anew in both
    // modes.
    if (!GCS::standaloneLevelMode) images.ClearSprites();

    for (const LevelEvent& evnt : events()) {
        if (evnt.eventType != LevelEventType::AddDecoration) continue;
        // Positions are stated in tiles: (2, 1) becomes (3, 1.5) in world units.
        Vec2 position = evnt.GetVector2("position") * tileSize;
        if (evnt.GetEnum<DecPlacementType>("relativeTo") == DecPlacementType::Tile) {
            // Skips decorations tied to a floor that the path does not have, which would index
            // past the end of the list below.
            if (!EventsByFloor::IsOnPath(evnt, floors().size())) continue;
            position += Vec2(floors()[evnt.floor]->transform().position());
        }
        const std::string& image = evnt.GetString("decorationImage");
        if (!image.empty()) images.AddSprite(FileOfLevel(image), image);
        // Added even without an image. The scale is a percentage: 150 gives 1.5.
        decHolder->AddDecoration(evnt.GetString("tag"), image, position, evnt.GetVector2("pivotOffset") * tileSize,
                                 Vec2(evnt.GetFloat("scale") / 100), evnt.GetFloat("rotation"), evnt.GetInt("depth"));
    }
}

}  // namespace twofold
