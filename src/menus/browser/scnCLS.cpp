/*
 * Runs the level browser: it builds a column of tiles from the scanned levels, moves the planet
 * along it and opens the portal for the chosen one. A step lands the planet on a floor, whose
 * effects select the tile; the selection then has to rest for a moment before DisplayWhenSettled()
 * shows it. Refresh() rebuilds everything, and MakeFloor() keeps tiles and levels in the same
 * order, so one row number serves both lists. Deleted levels stay in the column, greyed out, until
 * the next rebuild leaves them out.
 */
#include "menus/browser/scnCLS.h"

#include <array>

#include "audio/AudioManager.h"
#include "effects/screen/scrFlash.h"
#include "foundation/GCS.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/scrMiscScene.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"
#include "menus/browser/BrowserTiles.h"
#include "menus/browser/LevelDisplay.h"
#include "menus/portals/PortalCompanions.h"
#include "platform/device/FileDialog.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

constexpr float REFERENCE_ASPECT = 16.0f / 9;
constexpr float RESTING_SIZE = 5;
constexpr float LABELLED_WITHIN = 8;
constexpr float OUT_OF_VIEW_X = -99;
constexpr float FLASH_SECONDS = 0.5f;
constexpr float FIRST_TRIAL_MULTIPLIER = 1.1f;

std::string_view KeyOf(LevelLibrary::ImportResult result) {
    if (result == LevelLibrary::ImportResult::Imported) return "cls.imported";
    return result == LevelLibrary::ImportResult::AlreadyThere ? "cls.alreadyImported" : "cls.importFailed";
}

}  // namespace

void scnCLS::OnStart() {
    // Until the introduction has been confirmed once, no column is built and the planets are put
    // away.
    if (Persistence::GetDisplayedCLSIntro()) return Refresh();
    DisableCLS(true);
    introContainer->SetActive(true);
}

void scnCLS::ConfirmIntro() {
    Persistence::SetDisplayedCLSIntro(true);
    // Must come before Refresh(), which does nothing while the introduction is showing.
    introContainer->SetActive(false);
    Refresh();
}

void scnCLS::DisableCLS(bool disable) {
    entranceTile->object().SetActive(!disable);
    portalAndSign->SetActive(!disable);
    // Remembered as well as applied, because OnUpdate() uses it to hold the controls off on every
    // frame.
    disablePlanets_ = disable;
    controller().responsive = !disable;
    // Enabling doesn't bring the planet back; the snap at the end of MakeFloor() does.
    if (disable) controller().chosenplanet->setXGlobal(OUT_OF_VIEW_X);
}

void scnCLS::Refresh() {
    if (introContainer->active()) return;
    // The portal is closed and the pending selection dropped before the levels are replaced, so
    // that no timer ends on a level that is gone.
    display->Close();
    changingLevel_ = false;
    levelToSelect_.clear();
    loadedLevelTiles_.clear();
    floorContainer->DestroyChildren();

    // The hidden keys outlive the rebuild, so a deleted level doesn't come back with it.
    loadedLevels_ = LevelLibrary::ScanLevels(hiddenLevels_);
    LevelLibrary::Sort(loadedLevels_, LevelLibrary::SortType::DifficultyReversed);
    entranceTile->levelCount = levelCount();
    entranceTile->levelCountForLoop = levelCountForLoop;
    errorCanvas->SetActive(loadedLevels_.empty());
    // Also undoes an earlier disabling once there are levels again. It comes before MakeFloor(),
    // which needs the planet in play.
    DisableCLS(loadedLevels_.empty());
    loadedLevels_.empty() ? printe("There are no levels :(") : MakeFloor();
}

void scnCLS::MakeFloor() {
    // The column is raised by half its length so that the middle row lies at the container's
    // origin height. With 5 levels it is raised by 2, and the rows stand at 2, 1, 0, -1 and -2.
    int selected = levelCount() / 2;
    floorContainer->SetPosition(Vec2(0, selected));
    for (int row = 0; row < levelCount(); ++row) {
        const LibraryLevel& level = loadedLevels_[row];
        SceneObject& object = tileTemplate.Instantiate(floorContainer->ToWorld({0, -row, 0}), 0, floorContainer.get());
        CustomLevelTile& tile = object.Require<CustomLevelTile>();
        object.name = tile.levelKey = level.key;
        // Added for each level in turn, so that a tile and its level share an index.
        // LabelNearbyTiles() and DeleteLevel() rely on it.
        loadedLevelTiles_.emplace_back(tile);
        // After playing a level the browser opens on that level instead of the middle one.
        if (GCS::customLevelPaths && GCS::customLevelPaths->back().parent_path() == level.folder) selected = row;
    }
    AddColumnEnds();
    SelectLevel(*loadedLevelTiles_[selected], true);
    controller().camy->ViewObjectInstant(controller().chosenplanet->transform(), true);
}

void scnCLS::AddColumnEnds() const {
    SceneObject& first = loadedLevelTiles_.front()->object();
    SceneObject& last = loadedLevelTiles_.back()->object();
    // A short column ends in chains. From levelCountForLoop levels on it gets a gem at each end,
    // one unit beyond the last tile, where an ordinary step reaches it.
    if (levelCount() < levelCountForLoop) {
        chainTopTemplate.Instantiate(&first);
        chainBottomTemplate.Instantiate(&last);
        return;
    }
    const auto addGem = [this](Vec3 place) -> clsGem& {
        return gemTemplate.Instantiate(place, 0, floorContainer.get()).Require<clsGem>();
    };
    clsGem& top = addGem(first.position() + Vec3(0, 1, 0));
    clsGem& bottom = addGem(last.position() - Vec3(0, 1, 0));
    // Each gem must know the other before the planet can land on either, since the ride reads its
    // partner's position.
    top.other = bottom;
    bottom.other = top;
}

const LibraryLevel* scnCLS::selectedLevel() const {
    // The result points into loadedLevels_, so it holds only until the next Refresh(). With
    // nothing selected the key is empty and the result is null.
    const auto level = std::ranges::find(loadedLevels_, levelToSelect_, &LibraryLevel::key);
    return level == loadedLevels_.end() ? nullptr : &*level;
}

void scnCLS::SelectLevel(CustomLevelTile& tile, bool snap) {
    // The landing comes back here.
    if (snap) return MoveToFloorAtPosition(tile.transform().position());

    // Reached once the planet stands on the tile, so the others can fade by their distance from
    // it.
    for (const Handle<CustomLevelTile>& each : loadedLevelTiles_) each->Highlight(each == &tile, false);
    // Closes the portal on the first change only; while more follow, it is closed already.
    if (!changingLevel_) display->Close();
    levelToSelect_ = tile.levelKey;
    // Every new selection starts the wait again, so it is counted from the last one.
    levelTransitionTimer_ = 0;
    changingLevel_ = true;
}

void scnCLS::MoveToFloorAtPosition(Vec2 position) {
    const std::vector<Collider*> hits = Collider::AtPoint(position, 1u << FLOOR_LAYER);
    // Beyond the end of the column there is no floor, and the planet stays where it is.
    if (hits.empty()) return;
    SceneObject& floor = hits.front()->object();
    scrPlanet& pivot = *controller().chosenplanet;
    pivot.transform().SetPosition(floor.position());
    pivot.currfloor = floor.Get<scrFloor>();
    // This is what makes a step count: a tile's effect calls SelectLevel() without a snap, and a
    // gem's starts the ride. The planet is placed first, because the effects read its position.
    for (ffxBase* effect : floor.GetAll<ffxBase>()) pivot.DoFFX(*effect);
    controller().camy->Refocus(pivot.transform());
}

void scnCLS::ShiftPlanet(bool down) {
    MoveToFloorAtPosition(controller().chosenplanet->transform().position() + Vec3(0, down ? -1 : 1, 0));
    // Selects which of the two waits DisplayWhenSettled() uses; a planet that lands by itself gets
    // the normal one.
    instantSelect_ = true;
}

void scnCLS::OnUpdate() {
    if (Input::WentDown(Key::Digit7)) CycleLoadSongMode();
    FitView();
    // Repeated on each frame so that the controls stay off even if something else turns them on.
    if (disablePlanets_) controller().responsive = false;
    // A pause or an open file dialog stops the keys and the scrolling, but a pending display and
    // the labels go on.
    if (!controller().paused && !importing_) {
        HandleKeys();
        if (!controller().moving && !disablePlanets_) HandleScrolling();
    }
    DisplayWhenSettled();
    LabelNearbyTiles();
}

void scnCLS::CycleLoadSongMode() {
    static constexpr std::array MEANINGS{"loading all", "not loading mp3s", "loading none"};
    loadSongMode = (loadSongMode + 1) % static_cast<int>(MEANINGS.size());
    Log::Info("{}", MEANINGS[loadSongMode]);
}

// Narrower screens see more above and below instead of less to the sides.
void scnCLS::FitView() const {
    // At 16:9 or wider the size is 5. At 4:3 the factor is 1.78 / 1.33 = 1.33 and the size about
    // 6.67.
    controller().camy->setNewCamSizeNormal(std::max(1.0f, REFERENCE_ASPECT / Screen::aspect()) * RESTING_SIZE, false);
}

void scnCLS::HandleKeys() {
    if (introContainer->active()) {
        // While the introduction is up, the other keys have no effect.
        if (Input::WentDown(Key::Return) || Input::WentDown(Key::Space)) ConfirmIntro();
    } else if (Input::WentDown(Key::I)) {
        BrowseZip();
    } else if (Input::WentDown(Key::R)) {
        Refresh();
    } else if (Input::WentDown(Key::S)) {
        ToggleSpeedTrial();
    } else if (Input::WentDown(Key::Delete)) {
        DeleteLevel();
    }
}

void scnCLS::HandleScrolling() {
    const bool held = Input::Held(Key::Up) || Input::Held(Key::Down);
    // The wheel belongs to the card while the pointer is on details that can scroll.
    const float wheel = display->ReadsTheWheel() ? 0 : Input::wheel().y;
    holdTimer_ = held ? holdTimer_ + Time::delta() : 0;
    // Up to this time only a fresh press or a turn of the wheel moves the planet, one step each.
    // Letting go of the keys sets the hold timer to zero and so leads back here.
    if (holdTimer_ <= secondsForHold) {
        autoscrollTimer_ = 0;
        const bool up = Input::WentDown(Key::Up) || wheel > 0;
        if (up || Input::WentDown(Key::Down) || wheel < 0) ShiftPlanet(!up);
        return;
    }
    // After a longer hold the timer runs twice as fast, which halves the time between steps.
    autoscrollTimer_ += Time::delta() * (holdTimer_ > secondsForHoldExtra ? 2.0f : 1.0f);
    if (autoscrollTimer_ <= autoScrollInterval) return;
    // With both keys held, up wins.
    ShiftPlanet(!Input::Held(Key::Up));
    autoscrollTimer_ = 0;
}

// While selections follow each other quickly, nothing is read from the disk.
void scnCLS::DisplayWhenSettled() {
    if (!changingLevel_) return;
    levelTransitionTimer_ += Time::delta();
    if (levelTransitionTimer_ < (instantSelect_ ? portalTransitionTimeInstant : portalTransitionTimeNormal)) return;
    // The wait is over for this selection, and the next one starts with the normal time unless it
    // comes from ShiftPlanet().
    changingLevel_ = instantSelect_ = false;
    // A deleted tile can still be landed on, but its portal stays closed.
    if (!hiddenLevels_.contains(levelToSelect_)) display->DisplayLevel(*selectedLevel());
}

void scnCLS::LabelNearbyTiles() const {
    const float height = controller().camy->yGlobal();
    for (int row = 0; row < levelCount(); ++row) {
        CustomLevelTile& tile = *loadedLevelTiles_[row];
        // Measured from the camera, not the planet, so that labels follow the view during a gem's
        // ride.
        const bool near = std::abs(tile.yGlobal() - height) < LABELLED_WITHIN;
        // Acts only on tiles that cross the limit, so a label is made once on the way in and
        // destroyed on the way out.
        if (near != tile.hasLabel()) near ? tile.ShowLabel(labelTemplate, loadedLevels_[row]) : tile.DropLabel();
    }
}

void scnCLS::EnterLevel() {
    const LibraryLevel* level = selectedLevel();
    // Nothing selected, or a deleted level: the portal leads nowhere.
    if (!level || hiddenLevels_.contains(level->key)) return;
    // Keeps the planets from moving on while the level loads.
    disablePlanets_ = true;
    GCS::customLevelIndex = 0;
    GCS::speedTrialMode = speedTrial_;
    // A speed trial begins at 1.1 times the speed, ordinary play at 1.
    GCS::nextSpeedRun = speedTrial_ ? FIRST_TRIAL_MULTIPLIER : 1;
    audioManager().StopLoadingMP3File();
    speedTrial_ ? scrController::LoadCustomLevel(level->mainFile()) : scrController::LoadCustomWorld(level->mainFile());
}

void scnCLS::Leave() const {
    // MakeFloor() looks for the last played level here, so the next visit opens on the middle of
    // the column.
    GCS::customLevelPaths.reset();
    scrController::QuitToMainMenu();
}

void scnCLS::ToggleSpeedTrial() {
    speedTrial_ = !speedTrial_;
    scrFlash::Flash(Colors::White, FLASH_SECONDS);
    bgSprite->color = speedTrial_ ? bgColorSpeedTrial : bgColor;
    // Shares its text with the import messages, so switching replaces whatever one of them said.
    statusText->text = speedTrial_ ? JXString::Get("levelSelect.SpeedTrial") : "";
}

void scnCLS::DeleteLevel() {
    const LibraryLevel* level = selectedLevel();
    // The insertion fails for a key already hidden, so a second press does nothing. The level is
    // only hidden here: its files stay on the disk.
    if (!level || !hiddenLevels_.insert(level->key).second) return;
    scrFlash::Flash(Colors::White, FLASH_SECONDS);
    // The level's place in the vector is also its tile's row.
    loadedLevelTiles_[level - loadedLevels_.data()]->SetDeleted();
    display->Close();
}

Task<> scnCLS::ImportChosenPackages() {
    // Takes the flag and tests it in one step, so a second call ends while a dialog is open.
    if (std::exchange(importing_, true)) co_return;
    const std::vector<std::string> extensions(GCS::levelZipExtensions.begin(), GCS::levelZipExtensions.end());
    const auto dialog =
        FileDialog::Show({.mode = FileRequest::Mode::OpenSeveral,
                          .title = JXString::Get("editor.dialog.importKorvanzip"),
                          .folder = Persistence::GetLastUsedFolder(),
                          .filters = {{JXString::Get("editor.dialog.korvanzipDescription"), extensions}}});
    while (!dialog->Poll()) co_await NextFrame{};
    // Cleared before the result is looked at, so that a cancelled dialog also gives the keys back.
    importing_ = false;
    // No paths, or an empty first one, means that nothing was chosen.
    if (dialog->paths().empty() || dialog->paths().front().empty()) co_return;

    Persistence::UpdateLastUsedFolder(dialog->paths().front());
    for (const std::filesystem::path& package : dialog->paths()) {
        // The packages are unpacked one after another into the same text, so the outcome of the
        // last one is what stays.
        statusText->text =
            JXString::Get(KeyOf(LevelLibrary::UnpackZip(package)), {{"[file]", package.stem().string()}});
    }
}

}  // namespace twofold
