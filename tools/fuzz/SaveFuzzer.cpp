// Bytes read as the save file "data.sav" by the save store, as the game does at start-up, with every value that
// start-up and the menus ask of it. Whatever the game then saves must read back as the same values.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "audio/calibration/Calibration.h"
#include "foundation/GCNS.h"
#include "foundation/Services.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"

namespace twofold {
namespace {

void ReadAsStartUpDoes() {
    using namespace Persistence;
    Persistence::Load();
    Services::calibration->ChooseStartingPreset();
    GetVibration();
    GetGlobalVolume();
    GetTargetFramerate();
    GetVSync();
    GetPerfectsOnlyMode();
    GetVisualOffset();
    GetLanguage();
    GetVisualQuality();
    GetStoredVisualEffects();
    GetLastUsedFolder();
    GetLastOpenedLevel();
    GetEditorScale();
}

void ReadAsTheMenusDo() {
    using namespace Persistence;
    for (const std::string_view key : GCNS::allWorlds) {
        const int world = GCNS::worldIndex(key);
        GetPercentCompletion(world);
        GetBestPercentAccuracy(world);
        GetWorldAttempts(world);
        GetLevelTutorialProgress(world);
        IsWorldPerfect(world);
        IsSpeedTrialComplete(world);
    }
    GetOverallProgressStage();
    ShouldShowSpeedTrials();
    GetSavedCurrentLevel();
    GetPlayerColor(true);
    GetPlayerColor(false);
    GetSamuraiMode(true);
    GetCustomWorldCompletion("ab");
    GetCustomWorldMinDeaths("ab");
}

// What the game wrote, it must read again, with the same values.
void CheckSavedCopy() {
    if (PrefsJson::dict.empty()) return;
    const JsonObject saved = PrefsJson::dict;
    PrefsJson::dict = {};
    if (!PrefsJson::Load()) fuzz::Fail("The game cannot read the save that it wrote");
    // As text, since a whole number kept as a float reads back as an integer.
    if (Json(PrefsJson::dict).ToText() != Json(saved).ToText())
        fuzz::Fail("The save that the game wrote reads back changed");
}

}  // namespace
}  // namespace twofold

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace twofold;
    fuzz::IsolateFromUser();
    fuzz::AbortOnCaughtExceptions();
    static const Engine& engine = *new Engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{}));
    (void)engine;
    Services::calibration = Calibration::MakeService();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace twofold;
    const std::filesystem::path dataFolder = PrefsJson::GetSavefilePath().parent_path();
    fuzz::Empty(dataFolder);
    Preferences::Reload();
    PrefsJson::dict = {};
    Files::Write(PrefsJson::GetSavefilePath(), fuzz::AsText(data, size));

    ReadAsStartUpDoes();
    ReadAsTheMenusDo();
    Persistence::Save();
    CheckSavedCopy();
    return 0;
}
