/*
 * Static helpers through which behaviours reach shared state; they keep none themselves but read
 * the singleton slots, GCS, the constants and the services. Level names are taken apart and
 * rebuilt here, with the play role supplying the current level and world, and the world's level
 * count deciding where the boss comes. The scene changes all end in GoToScene.
 */
#include "foundation/KRVBase.h"

#include <ctime>
#include <stdexcept>

#include "foundation/BuildSwitches.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "foundation/Services.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "platform/device/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/sound/Mixer.h"
#include "platform/system/Strings.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr std::string_view BOSS_SUFFIX = "-X";

std::string NameOrCurrent(std::optional<std::string_view> levelName) {
    return levelName ? std::string(*levelName) : KRVBase::currentLevel();
}

}  // namespace

AudioManager& KRVBase::audioManager() {
    // The service is asked only while the slot is empty. With neither a manager nor a sound
    // service, the dereference below throws.
    if (!Singletons::audioManager && Services::sound) return Services::sound->SoundPlayer();
    return *Singletons::audioManager;
}

JXConstants& KRVBase::gc() {
    return JXConstants::data();
}

bool KRVBase::isCustomLevel() {
    return GCS::customLevelPaths.has_value();
}

bool KRVBase::isEngineEditor() {
    return BuildSwitches::isDevelopmentRun();
}

bool KRVBase::qp() {
    return GCS::qp;
}

bool KRVBase::IsAprilFools() {
    // tm_mon counts months from 0, while tm_mday counts days from 1. The date is the player's
    // local one, and world 0 must be complete as well.
    constexpr int APRIL = 3;
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_mon == APRIL && date.tm_mday == 1 && Persistence::IsWorldComplete(0);
}

std::string KRVBase::sceneName() {
    for (const std::string& scene : Stage::Get().loadedScenes()) {
        if (scene != GCNS::sceneLoading) return scene;
    }
    // With nothing but the loading scene loaded, the name is empty.
    return {};
}

bool KRVBase::playerIsOnIntroScene() {
    return sceneName() == GCNS::sceneIntro;
}

float KRVBase::d_speed() {
    return Singletons::play ? Singletons::play->DebugSpeed() : 1;
}

void KRVBase::setD_speed(float factor) {
    // Unlike the getter, this needs a play controller: the empty role throws.
    Singletons::play->SetDebugSpeed(factor);
}

std::string KRVBase::currentLevel() {
    return Singletons::play ? Singletons::play->CurrentLevelName() : std::string();
}

int KRVBase::GetLevelNumber(std::optional<std::string_view> levelName) {
    const std::string name = NameOrCurrent(levelName);
    const std::size_t hyphen = name.find('-');
    // The first hyphen splits the name, so a world key cannot contain one. "3-5" gives 5, and
    // "3-X" gives the level count of world 3, so a boss counts as the last number. A name without
    // a hyphen or with another ending falls through to the throw.
    if (hyphen != std::string::npos) {
        if (name.substr(hyphen) == BOSS_SUFFIX) return GCNS::worldData(name.substr(0, hyphen)).levelCount;
        if (const std::optional<int> number = Strings::ParseInt(name.substr(hyphen + 1))) return *number;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not the name of a built-in level", name));
}

std::string KRVBase::GetPreviousLevelName(std::optional<std::string_view> levelName) {
    const int number = GetLevelNumber(levelName);
    printe("levelname: {} number: {}", NameOrCurrent(levelName), number);
    // The first level is its own predecessor: 1 - 1 is raised to 1. From the boss of a world with
    // 6 levels this gives level 5.
    return fmt::format("{}-{}", Singletons::play->CurrentWorldKey(), std::max(number - 1, 1));
}

std::string KRVBase::GetNextLevelName(std::optional<std::string_view> levelName) {
    const std::string world = Singletons::play->CurrentWorldKey();
    const int next = GetLevelNumber(levelName) + 1;
    // The last number is always written as the boss. With 6 levels, 4 leads to 5, 5 leads to "-X",
    // and the boss, at 6 + 1, leads to itself.
    if (next >= GCNS::worldData(world).levelCount) return fmt::format("{}{}", world, BOSS_SUFFIX);
    return fmt::format("{}-{}", world, next);
}

bool KRVBase::IsInWorldLevelX(std::string_view worldKey, std::string_view levelName) {
    return levelName == fmt::format("{}{}", worldKey, BOSS_SUFFIX);
}

bool KRVBase::IsCurrentLevelBossLevel() {
    // Without a play controller the current level is empty, which gives false.
    return Strings::Contains(currentLevel(), BOSS_SUFFIX);
}

std::string KRVBase::GetLocalizedLevelName(std::string_view sceneName) {
    return fmt::format("{} {}", sceneName, JXString::Get(fmt::format("{}.title", sceneName)));
}

void KRVBase::GoToScene(std::string_view name) {
    // Tweens go first, so that none still runs on the old scene's objects when the load begins.
    Tweens::KillAll();
    Stage::Get().LoadScene(std::string(name));
}

void KRVBase::GoToLevelSelect() {
    GoToScene(GCNS::sceneLevelSelect);
}

void KRVBase::GoToCalibration() {
    // It is reached from the pause menu and from speed trials, and must measure at the song's own speed.
    Time::SetScale(1);
    Mixer::Get().SetListenerPaused(false);
    GCS::standaloneLevelMode = false;
    // The current and the next speed are both reset, so that a speed trial's factor does not carry
    // over.
    GCS::currentSpeedRun = 1;
    GCS::nextSpeedRun = 1;
    GoToScene(GCNS::sceneCalibration);
}

void KRVBase::GoToLevelEditor() {
    GoToScene(GCNS::sceneEditor);
}

void KRVBase::RestartScene() {
    printe("killing all tweens");
    GoToScene(Stage::Get().activeScene());
}

int KRVBase::GetDisplayWidth() {
    return Screen::displaySize().x;
}

int KRVBase::GetDisplayHeight() {
    return Screen::displaySize().y;
}

void KRVBase::FlushUnusedMemory() {
    if (Services::sound) Services::sound->FlushClips();
}

}  // namespace twofold
