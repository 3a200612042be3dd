// The player's settings, the menus' memory and the values of this machine.
#include <algorithm>
#include <array>

#include "foundation/Diagnostics.h"
#include "foundation/GCS.h"
#include "foundation/PlanetLooks.h"
#include "foundation/Singletons.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/util/JXUtils.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/system/Folders.h"
#include "platform/system/Preferences.h"
#include "platform/system/Strings.h"

namespace twofold::Persistence {
namespace {

constexpr int FULL_VOLUME_TENTHS = 10;
constexpr int LEAST_FRAME_RATE = 60;
constexpr float DEFAULT_EDITOR_SCALE = 800;

// A look that is more than a plain colour. The save file holds its name, while callers get and
// pass its marker colour.
struct NamedLook {
    std::string_view name;
    Color marker;
};

// GetPlayerColor searches this by name and SetPlayerColor by marker. The names are in players'
// files, so an entry that is renamed or removed turns those players' choice into a bad value.
constexpr std::array<NamedLook, 6> LOOKS{{
    {"gold", PlanetLooks::goldColor},
    {"rainbow", PlanetLooks::rainbowColor},
    {"transPink", PlanetLooks::transPinkColor},
    {"transBlue", PlanetLooks::transBlueColor},
    {"nbYellow", PlanetLooks::nbYellowColor},
    {"nbPurple", PlanetLooks::nbPurpleColor},
}};

// Opacity counts as well: a colour that differs from a marker only in its alpha is not that look.
bool SameColor(Color a, Color b) {
    return NearlyEqual(a.r, b.r) && NearlyEqual(a.g, b.g) && NearlyEqual(a.b, b.b) && NearlyEqual(a.a, b.a);
}

// Lets a getter warn and fall back in one expression. Nothing is written back here, so the bad
// value stays stored until a setter replaces it.
template <typename T>
T Rejected(std::string_view key, T fallback) {
    PrefsJson::WarnOfBadValue(key);
    return fallback;
}

// For settings stored as an enumerator's number. Any number can be cast, so having a name is the
// test of a real value: a stored 99 that no enumerator has is warned about and gives the fallback.
template <typename Enum>
Enum GetEnum(std::string_view key, Enum fallback) {
    const auto value = static_cast<Enum>(PrefsJson::GetInt(key, static_cast<int>(fallback)));
    return EnumName(value).empty() ? Rejected(key, fallback) : value;
}

}  // namespace

std::filesystem::path DataPath() {
    return Folders::Data();
}

std::string GetSavedCurrentLevel() {
    return PrefsJson::GetString(keyCurrentLevel, FIRST_LEVEL);
}

// The one setter here that calls Save itself, so the level reached is written at once. A change
// made through the other PrefsJson setters waits for a save made elsewhere.
void SetSavedCurrentLevel(std::string_view level) {
    PrefsJson::SetString(keyCurrentLevel, level);
    Save();
}

bool GetPassedMobileTutorial() {
    return PrefsJson::GetBool(keyPassedTutorial);
}

void SetPassedMobileTutorial(bool passed) {
    PrefsJson::SetBool(keyPassedTutorial, passed);
}

// While d_booth is set the answer is false whatever is stored. The stored flag itself is left
// alone.
bool GetUnlockedXtra() {
    return !GCS::d_booth && PrefsJson::GetBool(keyUnlockedXtra);
}

void SetUnlockedXtra(bool unlocked) {
    PrefsJson::SetBool(keyUnlockedXtra, unlocked);
}

bool GetUnlockedXC() {
    return PrefsJson::GetBool(keyUnlockedXC);
}

void SetUnlockedXC(bool unlocked) {
    PrefsJson::SetBool(keyUnlockedXC, unlocked);
}

bool GetUnlockedXH() {
    return PrefsJson::GetBool(keyUnlockedXH);
}

void SetUnlockedXH(bool unlocked) {
    PrefsJson::SetBool(keyUnlockedXH, unlocked);
}

bool HasAcceptedAgreement() {
    return PrefsJson::GetBool(keyAcceptedAgreement);
}

void SetAcceptedAgreement(bool accepted) {
    PrefsJson::SetBool(keyAcceptedAgreement, accepted);
}

bool GetDisplayedCLSIntro() {
    return PrefsJson::GetBool(keyDisplayedCLSIntro);
}

void SetDisplayedCLSIntro(bool displayed) {
    PrefsJson::SetBool(keyDisplayedCLSIntro, displayed);
}

// -1 means that no day has been stored yet.
int GetNextRatingPromptDay() {
    return PrefsJson::GetInt(keyNextRatingPromptDay, -1);
}

void SetNextRatingPromptDay(int day) {
    PrefsJson::SetInt(keyNextRatingPromptDay, day);
}

bool HasRatedGame() {
    return PrefsJson::GetBool(keyRatedGame);
}

void SetRatedGame(bool rated) {
    PrefsJson::SetBool(keyRatedGame, rated);
}

// The text is tried first as the name of a look, then as hex digits. "gold" gives goldColor and
// "00ff00" is decoded, while "00ff" has the wrong length, so it is warned about and gives the red
// or blue default.
Color GetPlayerColor(bool red) {
    const std::string_view key = red ? keyColorRed : keyColorBlue;
    const Color fallback = red ? Colors::Red : Colors::Blue;
    // The default takes the same textual form as a stored colour, so a missing entry goes through
    // the same steps below.
    const std::string text = PrefsJson::GetString(key, JXUtils::ToRoundedHex(fallback));

    const auto look = std::ranges::find(LOOKS, text, &NamedLook::name);
    if (look != LOOKS.end()) return look->marker;
    const bool isColour = (text.size() == 6 || text.size() == 8) && JXUtils::IsHex(text);
    return isColour ? JXUtils::HexToColor(text) : Rejected(key, fallback);
}

// The counterpart of GetPlayerColor. A marker must be stored by name, or the look would come back
// as a plain colour in rounded hex digits that need not match its marker any more.
void SetPlayerColor(Color color, bool red) {
    const auto look =
        std::ranges::find_if(LOOKS, [&](const NamedLook& named) { return SameColor(named.marker, color); });
    const std::string text = look != LOOKS.end() ? std::string(look->name) : JXUtils::ToRoundedHex(color);
    PrefsJson::SetString(red ? keyColorRed : keyColorBlue, text);
}

// Reads a boolean kept as text. It is lowered first because SetSamuraiMode writes "True" and
// "False". Anything else is warned about and counts as off.
bool GetSamuraiMode(bool red) {
    const std::string_view key = red ? keySamuraiRed : keySamuraiBlue;
    const std::string text = Strings::Lower(PrefsJson::GetString(key, "false"));
    if (text != "true" && text != "false") PrefsJson::WarnOfBadValue(key);
    return text == "true";
}

void SetSamuraiMode(bool enabled, bool red) {
    PrefsJson::SetString(red ? keySamuraiRed : keySamuraiBlue, enabled ? "True" : "False");
}

// In whole tenths, from 0 for silence to 10 for full. A stored 7 is returned as it is; 11 or -1 is
// warned about and gives 10.
int GetGlobalVolume() {
    const int tenths = PrefsJson::GetInt(keyGlobalVolume, FULL_VOLUME_TENTHS);
    return tenths >= 0 && tenths <= FULL_VOLUME_TENTHS ? tenths : Rejected(keyGlobalVolume, FULL_VOLUME_TENTHS);
}

// The caller keeps the value within 0 to 10: it is not checked here, and the next read would turn
// any other number into full volume.
void SetGlobalVolume(int tenths) {
    PrefsJson::SetInt(keyGlobalVolume, tenths);
}

bool GetVibration() {
    return PrefsJson::GetBool(keyVibrate);
}

void SetVibration(bool enabled) {
    PrefsJson::SetBool(keyVibrate, enabled);
}

VisualQuality GetVisualQuality() {
    return GetEnum(keyVisualQuality, VisualQuality::High);
}

void SetVisualQuality(VisualQuality quality) {
    printe("setting visual quality to: {} ({})", EnumName(quality), static_cast<int>(quality));
    PrefsJson::SetInt(keyVisualQuality, static_cast<int>(quality));
}

// While there is an editor, effects are full whatever the player chose. Code that needs the choice
// itself must call GetStoredVisualEffects.
VisualEffects GetVisualEffects() {
    return Singletons::editor ? VisualEffects::Full : GetStoredVisualEffects();
}

VisualEffects GetStoredVisualEffects() {
    return GetEnum(keyVisualEffects, VisualEffects::Full);
}

void SetVisualEffects(VisualEffects effects) {
    PrefsJson::SetInt(keyVisualEffects, static_cast<int>(effects));
}

// Until a language is chosen this is the name of the machine's own, which may be one that the game
// does not offer. JXString::Setup turns such a name into English.
std::string GetLanguage() {
    return PrefsJson::GetString(keyLanguage, EnumName(LanguageOfTag(Application::machine().languageTag)));
}

void SetLanguage(SystemLanguage language) {
    PrefsJson::SetString(keyLanguage, EnumName(language));
}

// Before any choice is stored, this reports what the screen is doing now, as 1 or 0.
int GetVSync() {
    return PrefsJson::GetInt(keyVSync, Screen::vsync() ? 1 : 0);
}

void SetVSync(int count) {
    PrefsJson::SetInt(keyVSync, count);
}

bool GetPerfectsOnlyMode() {
    return PrefsJson::GetBool(keyPerfectsOnlyMode);
}

void SetPerfectsOnlyMode(bool enabled) {
    PrefsJson::SetBool(keyPerfectsOnlyMode, enabled);
}

int GetTargetFramerate() {
    int highest = LEAST_FRAME_RATE;
    for (const Resolution& resolution : Screen::resolutions()) highest = std::max(highest, resolution.refreshHz);
    return highest;
}

void SetTargetFramerate(int framesPerSecond) {
    Screen::SetTargetFrameRate(framesPerSecond);
    PrefsJson::SetInt(keyTargetFramerate, framesPerSecond);
}

// The data folder stands in until a level's folder has been stored.
std::filesystem::path GetLastUsedFolder() {
    return Preferences::GetString(keyLastUsedFolder, DataPath().string());
}

// Takes the path of the level file but keeps only the folder around it: "levels/one/main.txt"
// stores "levels/one".
void UpdateLastUsedFolder(const std::filesystem::path& levelPath) {
    Preferences::SetString(keyLastUsedFolder, levelPath.parent_path().string());
}

std::filesystem::path GetLastOpenedLevel() {
    return Preferences::GetString(keyLastOpenedLevel);
}

void UpdateLastOpenedLevel(const std::filesystem::path& levelPath) {
    Preferences::SetString(keyLastOpenedLevel, levelPath.string());
}

float GetEditorScale() {
    return Preferences::GetFloat(keyEditorScale, DEFAULT_EDITOR_SCALE);
}

void SetEditorScale(float scale) {
    Preferences::SetFloat(keyEditorScale, scale);
}

// Gives inputOffsetNotSet while nothing is stored, so that a caller can tell a missing offset from
// a measured one.
float GetInputOffset() {
    return Preferences::GetFloat(keyInputOffset, inputOffsetNotSet);
}

void SetVisualOffset(float seconds) {
    Preferences::SetFloat(keyVisualOffset, seconds);
}

float GetVisualOffset() {
    return PrefsJson::GetFloat(keyVisualOffset);
}

}  // namespace twofold::Persistence
