// Loading and saving, and what the saves of older releases need.
#include "foundation/save/Persistence.h"

#include <array>

#include "foundation/Diagnostics.h"
#include "foundation/GCNS.h"
#include "foundation/Services.h"
#include "foundation/save/PrefsJson.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/util/JXUtils.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace twofold::Persistence {
namespace {

constexpr int FIRST_RELEASE_WITH_LEVEL_NAMES = 35;
// A save stamped 47 has its extra worlds reset; one stamped 48 keeps them.
constexpr int FIRST_RELEASE_WITH_EXTRA_WORLDS = 48;
constexpr int FIRST_RELEASE_WITH_PRESETS = 53;
constexpr int WORLDS_IN_PREFERENCES = 10;

enum class Kind { Float, Int, Bool, String };

// In the world table the name is only a prefix, which WorldKey completes with the world's digits;
// in the global table it is the whole key.
struct OldKey {
    std::string_view name;
    Kind kind;
};

constexpr std::array<OldKey, 7> OLD_WORLD_KEYS{{
    {keyPercentCompletion, Kind::Float},
    {keyBestPercentAccuracy, Kind::Float},
    {keyBestSpeedMultiplier, Kind::Float},
    {keyWorldAttempts, Kind::Int},
    {keyWorldAttemptsWithoutNewBest, Kind::Int},
    {keyTutorialProgress, Kind::Int},
    {keyIsHighestPossibleAcc, Kind::Bool},
}};

constexpr std::array<OldKey, 9> OLD_GLOBAL_KEYS{{
    {keyCurrentLevel, Kind::Int},
    {keyPassedTutorial, Kind::Bool},
    {keyGlobalVolume, Kind::Int},
    {keyVibrate, Kind::Bool},
    {keyVisualQuality, Kind::Int},
    {keyLanguage, Kind::String},
    {keyVSync, Kind::Int},
    {keyInputOffset, Kind::Float},
    {keyVisualOffset, Kind::Float},
}};

// Batches can nest, so this is a count and not a flag: Save writes again only when the outermost
// one has ended.
int openBatches = 0;

void CopyPreference(std::string_view key, Kind kind) {
    // A preference that was never set gets no key in the save, so its readers use their fallback.
    if (!Preferences::Has(key)) return printe("key {} doesn't exist.", key);
    switch (kind) {
        case Kind::Float: return PrefsJson::SetFloat(key, Preferences::GetFloat(key));
        case Kind::Int: return PrefsJson::SetInt(key, Preferences::GetInt(key));
        // Bools are kept in the preferences as numbers: 1 is true, anything else false.
        case Kind::Bool: return PrefsJson::SetBool(key, Preferences::GetInt(key) == 1);
        case Kind::String: return PrefsJson::SetString(key, Preferences::GetString(key));
    }
}

void CarryOverSingleOffset() {
    const float seconds = GetInputOffset();
    // Presets that are already stored win over the old single offset.
    if (seconds == inputOffsetNotSet || !Services::calibration || !PrefsJson::GetList(keyCalibrationPresets).empty())
        return;
    // Seconds become whole milliseconds: 0.045 is passed on as 45.
    Services::calibration->AdoptSingleOffset(RoundToInt(seconds * 1000));
    Save();
}

void FixCurrentLevel(int release) {
    const Json* level = PrefsJson::dict.Find(keyCurrentLevel);
    // Before release 35 any stored level is replaced; from 35 on only a number is, such as the one
    // MigrateToJSON copies as Kind::Int.
    if (!level || (release >= FIRST_RELEASE_WITH_LEVEL_NAMES && !level->isInt())) return;
    printe("doing this thing");
    SetSavedCurrentLevel(FIRST_LEVEL);
}

void ResetExtraWorlds() {
    SetUnlockedXtra(false);
    for (const std::string_view key : GCNS::allWorlds) {
        if (JXUtils::IsXtra(key)) ResetWorldProgress(GCNS::worldIndex(key));
    }
}

void UpgradeFrom(int release, bool hadSingleOffset) {
    // The first save stamps the file with this release, so all the fixes must be in it.
    std::optional<SaveBatch> batch;
    if (release < FIRST_RELEASE_WITH_EXTRA_WORLDS) {
        batch.emplace();
        ResetExtraWorlds();
    }
    FixCurrentLevel(release);
    if (hadSingleOffset) CarryOverSingleOffset();
}

// A stamp that is there but damaged must not pass for an old release's, whose progress would be erased.
int SavedRelease() {
    // No stamp at all gives 0, which is below the three release thresholds.
    return PrefsJson::dict.Contains(keyVersion) ? PrefsJson::GetInt(keyVersion, GCNS::releaseNumber) : 0;
}

}  // namespace

void Load() {
    const bool firstStart = !PrefsJson::SavefileExists();
    if (firstStart) {
        MigrateToJSON();
        Log::Info("Migrated save data to JSON.");
    }
    const bool loaded = PrefsJson::Load();

    // Before the upgrade, whose saves write the presets back.
    if (Services::calibration) Services::calibration->ReadUserPresets(PrefsJson::GetList(keyCalibrationPresets));

    const int release = SavedRelease();
    // On a first start MigrateToJSON has just stamped the save with this release, so the number no
    // longer shows that the data is old; firstStart does. A file that failed to load has no offset
    // carried over.
    UpgradeFrom(release, firstStart || (loaded && release < FIRST_RELEASE_WITH_PRESETS));
}

void MigrateToJSON() {
    for (const OldKey& key : OLD_WORLD_KEYS) {
        for (int world = 0; world < WORLDS_IN_PREFERENCES; ++world) CopyPreference(WorldKey(key.name, world), key.kind);
    }
    for (const OldKey& key : OLD_GLOBAL_KEYS) CopyPreference(key.name, key.kind);
    Save();
}

void Save() {
    if (openBatches > 0) return;
    PrefsJson::SetList(keyCalibrationPresets, Services::calibration ? Services::calibration->WriteUserPresets()
                                                                    : PrefsJson::GetList(keyCalibrationPresets));
    // The stamp also keeps the dictionary from being empty, which PrefsJson::Save refuses.
    PrefsJson::SetInt(keyVersion, GCNS::releaseNumber);
    PrefsJson::Save();
}

SaveBatch::SaveBatch() {
    ++openBatches;
}

SaveBatch::~SaveBatch() {
    // Must come before Save, which would otherwise still see this batch and return without
    // writing.
    --openBatches;
    Save();
}

}  // namespace twofold::Persistence
