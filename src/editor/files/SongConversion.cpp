/*
 * Turns the level's song into an Ogg file and makes that file the song. ConvertSongToOggCo locks
 * the popup, then either takes an Ogg file that is already there or awaits Convert, which loads
 * the song, encodes it and reports progress to the bar. UseSong then puts the new name into the
 * level, and the popup closes or gives way to one with the outcome.
 */
#include "editor/files/SongConversion.h"

#include "audio/AudioManager.h"
#include "audio/AudioclipToOggEncoder.h"
#include "editor/files/EditorFiles.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "levels/custom/CustomLevel.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;

void UseSong(const fs::path& file) {
    scnEditor& editor = KRVBase::editor();
    // The state is saved before the name changes, so that undo brings back the former song.
    const auto step = editor.history.SaveState();
    // Just the file name is stored, so the file must lie in the level's folder.
    scnEditor::levelData().setSongFilename(file.filename());
    editor.files->UpdateSongAndLevelSettings();
    KRVBase::customLevel().ReloadAssets();
}

}  // namespace

void SongConversion::Offer() const {
    // A conversion leaves the buttons locked and the bar showing when it ends, so they are reset
    // here before the popup is offered again.
    ShowBusy(false);
    oggConversionBarText->text = JXString::Get("editor.dialog.convert");
}

void SongConversion::ShowBusy(bool busy) const {
    popupOggConvert->interactable = !busy;
    popupOggCancel->interactable = !busy;
    oggConversionBar->transform().parent()->SetActive(busy);
}

void SongConversion::oggConCallback(float percent) const {
    // Anchors run from 0 to 1: at 40 percent the right edge lies at 0.4 of the parent's width.
    oggConversionBar->box().SetAnchors({0, 0}, {percent / 100, 1});
    oggConversionBarText->text = fmt::format("{}  {:.0f}%", JXString::Get("editor.dialog.converting"), percent);
}

Task<> SongConversion::ConvertSongToOggCo() {
    ShowBusy(true);
    oggConCallback(0);
    const fs::path source = customLevel().FileOfLevel(editor().files->songToConvert);
    // "song.mp3" becomes "song.ogg". A file of that name is used as it is, without a comparison
    // with the source.
    const fs::path result = customLevel().FileOfLevel(source.stem().string() + ".ogg");
    if (Files::IsFile(result)) {
        Log::Info("{} already exists! defaulting to that...", result.string());
        UseSong(result);
        EditorFiles::Announce("editor.notification.oggAlreadyExists");
        editor().popups->Hide();
        co_return;
    }

    Task<bool> conversion = Convert(source, result);
    const bool converted = co_await conversion;
    if (converted) UseSong(result);
    editor().popups->ShowPopup(true, converted ? PopupType::ConversionSuccesful : PopupType::ConversionError, true);
}

Task<bool> SongConversion::Convert(fs::path source, fs::path result) const {
    auto load = audioManager().FindOrLoadAudioClipExternal(source, false);
    const AudioClipPtr clip = (co_await load).clip;
    const std::string key = AudioManager::ExternalKey(source);
    if (!clip) {
        Log::Info("song with key {} not found in audiolib!", key);
        co_return false;
    }
    // The manager gives up its entry before the encoding starts, and the local pointer goes on
    // holding the clip for the encoder.
    audioManager().RemoveClip(key);

    try {
        auto encode = AudioclipToOggEncoder::EncodeToOgg(clip, 0, clip->length(), result,
                                                         [this](float percent) { oggConCallback(percent); });
        co_await encode;
    } catch (const std::runtime_error& error) {
        Log::Warning("{} was not converted: {}", source.string(), error.what());
        co_return false;
    }
    Log::Info("song {} converted to ogg", source.filename().string());
    co_return true;
}

}  // namespace twofold
