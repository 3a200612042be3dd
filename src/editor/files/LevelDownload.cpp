/*
 * Runs a download as one task, from the typed address to the open level. Fetch makes a place on
 * disk, downloads the package into it and passes it to Unpack, which extracts it in the background
 * and looks for the level. OpenLevelFromURL then hands the file to EditorFiles. The task's handle,
 * downloadCo_, tells whether a download is running, and both starting and cancelling go by it.
 */
#include "editor/files/LevelDownload.h"

#include <memory>

#include "editor/files/EditorFiles.h"
#include "editor/files/LevelPackage.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "platform/system/BackgroundJob.h"
#include "platform/system/Files.h"
#include "platform/system/HttpTransfer.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;

using Place = std::shared_ptr<LevelPackage::DownloadPlace>;

// Gives the level in it. The unpacking shares the place, so that a download cancelled meanwhile loses its files only
// once the unpacking is done with them.
Task<std::optional<fs::path>> Unpack(Place place) {
    Log::Info("{} {}", place->package().string(), place->folder().string());
    // The check takes the closure's own copy constructor for a parameter of this coroutine.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    BackgroundJob<std::optional<fs::path>> job([place](const std::stop_token&) {
        // The stop token is not looked at, so unpacking that has begun runs to its end even when
        // the task is cancelled.
        Zip::Unpack(place->package(), place->folder());
        return LevelPackage::FindKorvanLevelOnDirectory(place->folder());
    });
    while (!job.ready()) co_await NextFrame{};

    // A package without a level and one that cannot be unpacked both end in no path, but each has
    // its own notice.
    try {
        if (std::optional<fs::path> level = job.Take()) co_return level;
        printe("level was not found");
        EditorFiles::Announce("editor.notification.levelNotFound");
    } catch (const std::runtime_error& error) {
        Log::Error("Unzip failed: {}", error.what());
        printe("there was an exception");
        EditorFiles::Announce("editor.notification.unzipFailed");
    }
    co_return std::nullopt;
}

Task<std::optional<fs::path>> Fetch(std::string address) {
    printe("DownloadLevel: {}", address);
    Place place;
    try {
        place = std::make_shared<LevelPackage::DownloadPlace>(address);
    } catch (const FileError& error) {
        Log::Warning("Download failed: {}", error.what());
        EditorFiles::Announce("editor.notification.downloadFailed");
        co_return std::nullopt;
    }

    const HttpTransfer www = HttpTransfer::Download(address, place->package());
    printe("Downloading: true");
    while (!www.done()) co_await NextFrame{};
    if (!www.succeeded()) {
        Log::Warning("Download failed: {}", www.error());
        EditorFiles::Announce("editor.notification.downloadFailed");
        co_return std::nullopt;
    }
    printe("Downloading: false");
    auto unpack = Unpack(place);
    std::optional<fs::path> level = co_await unpack;
    // Reached only with a level in hand. After a failure the place is not kept, and its files go
    // once its last owner lets go.
    if (level) place->Keep();
    co_return level;
}

}  // namespace

void LevelDownload::StartLevelDownload() {
    if (!downloadingLevel())
        downloadCo_ = StartTask(OpenLevelFromURL(std::string(Strings::Trim(levelLinkInput->text()))));
}

// The address is taken by value because the task runs on after the call that started it. The
// button is freed before the result is looked at, so after a failure the popup is still open for
// another try.
Task<> LevelDownload::OpenLevelFromURL(std::string address) {
    ShowBusy(true);
    auto fetch = Fetch(std::move(address));
    const std::optional<fs::path> level = co_await fetch;
    ShowBusy(false);
    if (!level) co_return;

    Log::Info("selected file: {}", level->string());
    editor().PauseIfUnpaused();
    editor().files->OpenLevelAt(*level);
    editor().popups->Hide();
}

void LevelDownload::CancelDownload() {
    if (!downloadingLevel()) return editor().popups->Hide();
    StopTask(downloadCo_);
    // The stopped task does not reach its own call of this, and the button would stay disabled.
    ShowBusy(false);
}

void LevelDownload::ShowBusy(bool busy) const {
    popupURLDownload->interactable = !busy;
    look::LabelOf(*popupURLDownload).text =
        JXString::Get(busy ? "editor.dialog.downloading" : "editor.dialog.download");
}

}  // namespace twofold
