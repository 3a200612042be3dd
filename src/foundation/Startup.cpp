// The one-time start-up of the process.
#include <locale>
#include <utility>

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/KRVBase.h"
#include "foundation/Services.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/scrMisc.h"
#include "platform/device/Screen.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

// Serves both as the lower limit and as the size to open when the window falls below it.
constexpr Resolution SMALLEST_WINDOW{640, 360, 60};
constexpr Resolution LOFI_WINDOW{800, 400};
constexpr int DEVELOPMENT_FRAME_RATE = 60;
constexpr int RESERVED_TWEENS = 500;
constexpr int RESERVED_SEQUENCES = 50;

// Level files and the save hold numbers with a point, whatever the player's language.
void UseInvariantNumbers() {
    std::locale::global(std::locale::classic());
}

Platform RunningPlatform() {
#if defined(__APPLE__)
    return Platform::Mac;
#else
    return GCS::webGL ? Platform::WebGL : Platform::Windows;
#endif
}

void OpenWindowOf(Resolution resolution) {
    Screen::SetResolution(resolution.width, resolution.height, false, resolution.refreshHz);
}

void EnlargeTinyWindow() {
    // One short side is enough, and then both are replaced: a window of 1200 by 300 becomes 640 by
    // 360.
    if (Screen::width() < SMALLEST_WINDOW.width || Screen::height() < SMALLEST_WINDOW.height)
        OpenWindowOf(SMALLEST_WINDOW);
}

void ApplySavedSettings() {
    GCS::d_vibrate = Persistence::GetVibration();
    if (Services::play) Services::play->SetVolume(Persistence::GetGlobalVolume());
    // A development run ignores the saved frame rate.
    Screen::SetTargetFrameRate(KRVBase::isEngineEditor() ? DEVELOPMENT_FRAME_RATE : Persistence::GetTargetFramerate());
    Screen::SetVsync(Persistence::GetVSync() > 0);
    GCS::perfectOnlyMode = Persistence::GetPerfectsOnlyMode();
    if (Services::sound) Services::sound->RestoreVisualOffset();
}

void SetUpLofiWindow() {
    Screen::SetFullScreen(false);
    // The flag is touched only on the intro scene, because && stops before the exchange elsewhere.
    // There the first pass sets it and resizes; later ones find it set and leave the window alone.
    if (KRVBase::playerIsOnIntroScene() && !std::exchange(GCS::webHasSetResolution, true)) OpenWindowOf(LOFI_WINDOW);
}

void SetUpBuild() {
    if (scrMisc::IsMobile()) {
        // GoToLevelSelect reads this variable, so from here on it leads to the mobile scene. The
        // return skips the window and chat presence steps, which are for other platforms.
        GCNS::sceneLevelSelect = GCNS::sceneLevelSelectMobile;
        return;
    }
    if (GCS::lofiVersion) SetUpLofiWindow();
    if (Services::chatPresence) Services::chatPresence->CreatePresenceObject();
}

}  // namespace

void KRVBase::Startup() {
    static bool startup = false;
    // The flag is set before the work, so a start-up that throws midway is not run again by a
    // later call.
    if (std::exchange(startup, true)) return;

    // Order matters: the number format must be set before the save is read, and the save must be
    // loaded before ApplySavedSettings takes values from it.
    UseInvariantNumbers();
    scrMisc::platform = RunningPlatform();
    Persistence::Load();
    EnlargeTinyWindow();
    if (Services::levelMetadata) Services::levelMetadata->SetupLevelEventsInfo();
    Tweens::Reserve(RESERVED_TWEENS + RESERVED_SEQUENCES);
    ApplySavedSettings();
    SetUpBuild();
    if (Services::calibration) Services::calibration->ChooseStartingPreset();

    // Trimming keeps a line break at the end of the text file out of the date and the log line.
    GCNS::buildDate = Strings::Trim(Resources::Text("data/buildDate.txt"));
    Log::Info("Version r{}, ({})", GCNS::releaseNumber, GCNS::buildDate);
}

}  // namespace twofold
