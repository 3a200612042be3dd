/*
 * Fills the portal, sign and card for one level, and plays a glimpse of its song. DisplayLevel()
 * writes the texts and links at once, while an uncached picture waits for a short delay and the
 * song loads in a task. Close() withdraws both: it kills the waiting picture and clears the wanted
 * song, which a finished load compares with its own path before playing. Pictures and songs each
 * have a short list of recent keys, and the oldest is released when a list grows too long.
 */
#include "menus/browser/LevelDisplay.h"

#include "audio/AudioManager.h"
#include "audio/PreviewSongPlayer.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/media/scrExtImgHolder.h"
#include "menus/browser/BrowserTiles.h"
#include "menus/browser/LevelLibrary.h"
#include "menus/portals/PortalCompanions.h"
#include "menus/portals/scrPortal.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/controls/ScrollArea.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using LevelLibrary::Plain;

// Pictures and songs are counted apart, so up to five of each are remembered.
constexpr size_t CACHED_PREVIEWS = 5;
constexpr int PICTURE_PIXELS = 512;
constexpr float CHANGE_SECONDS = 0.5f;
constexpr float CLOSED_PORTAL_SCALE = 0.85f;
constexpr float RAISED_SIGN_Y = 11;

std::string White(std::string_view text) {
    return fmt::format("<color=white>{}</color>", text);
}

// Makes the key the newest, and gives the one that falls out, if any.
std::optional<std::string> Remember(std::deque<std::string>& keys, const std::string& key) {
    // Removing the key first keeps it from being listed twice. With a b c d e, remembering b gives
    // a c d e b and drops nothing; remembering f after that drops a.
    std::erase(keys, key);
    keys.push_back(key);
    if (keys.size() <= CACHED_PREVIEWS) return std::nullopt;
    std::string oldest = std::move(keys.front());
    keys.pop_front();
    return oldest;
}

// Its later lines are at half size.
std::string SignText(const LibraryLevel& level, int fontSize) {
    const size_t parts = CustomLevel::GetWorldPaths(level.mainFile(), false, true).size();
    // One path or none counts as a single level.
    if (parts < 2) return JXString::Get("cls.singleLevel");
    std::string text = JXString::Get("cls.worldCount", {{"[levelCount]", std::to_string(parts)}});
    const size_t lineBreak = text.find('\n');
    if (lineBreak == std::string::npos) return text;
    // The tag goes right after the first line break and is closed at the end of the text. At font
    // size 40 the later lines get size 20.
    return text.insert(lineBreak + 1, fmt::format("<size={}>", RoundToInt(fontSize * 0.5))) + "</size>";
}

}  // namespace

std::string LevelDisplay::ResultsText(const std::string& hash) {
    using namespace Persistence;
    // Completion is a fraction and is rounded down, so 0.999 shows as 99% and only a finished
    // level shows 100%. Accuracy is rounded to one decimal instead: 0.9567 shows as 95.7%.
    const float completion = GetCustomWorldCompletion(hash);
    const std::string multiplier = fmt::format("{:.1f}", GetCustomWorldSpeedTrial(hash));
    std::string text =
        JXString::Get(completion >= 1 ? "cls.worldStatsComplete" : "cls.worldStatsIncomplete",
                      {{"[pctCompleted]", White(fmt::format("{}%", FloorToInt(completion * 100)))},
                       {"[pctAccuracy]", White(fmt::format("{:.1f}%", GetCustomWorldAccuracy(hash) * 100))},
                       {"[speedTrial]", White(JXString::Get("levelSelect.multiplier", {{"[multiplier]", multiplier}}))},
                       {"[attempts]", White(std::to_string(GetCustomWorldAttempts(hash)))}});
    const int fewest = GetCustomWorldMinDeaths(hash);
    // A negative count leaves the whole line out, while zero is a result of its own and gets its
    // own wording.
    if (fewest < 0) return text;
    const std::string checkpoints = fewest == 0 ? JXString::Get("cls.noCheckpointsUsed") : std::to_string(fewest);
    return text + "\n" + JXString::Get("cls.lowestCheckpointsUsed", {{"[checkpoints]", White(checkpoints)}});
}

void LevelDisplay::DisplayLevel(const LibraryLevel& level) {
    const KORVAN::LevelData& data = level.data;
    // Saved results are found by the level's hash, not by its folder name. Completion and accuracy
    // must reach 1, but the speed must be above 1.
    portalScript->UpdateLanternStates(Persistence::GetCustomWorldCompletion(data.Hash()) >= 1,
                                      Persistence::GetCustomWorldAccuracy(data.Hash()) >= 1,
                                      Persistence::GetCustomWorldSpeedTrial(data.Hash()) > 1, true);
    ShowTexts(level);
    ShowLinks(level);
    ShowPicture(level);
    Animate(true, data.seizureWarning());
    StartPreview(level);
}

void LevelDisplay::Close() {
    // Cleared so that a song whose load ends later finds no match and stays silent.
    newSong_.reset();
    // Otherwise a picture still waiting for its delay would appear on the closed portal.
    delayedTextureLoad_.Kill();
    previewSongPlayer->Stop();
    portalTransitionParticle->emissionEnabled = true;
    Animate(false, false);
}

bool LevelDisplay::ReadsTheWheel() const {
    // True only while the card is open and has something to scroll. The scene then ignores the
    // wheel, so that one turn doesn't move both the card and the column.
    return levelInfoCanvasGroup->takesPointer && details->range().y > 0 &&
           details->box().ContainsScreenPoint(Input::mousePosition());
}

void LevelDisplay::ShowTexts(const LibraryLevel& level) const {
    const KORVAN::LevelData& data = level.data;
    portalScript->worldName->text = SignText(level, portalScript->worldName->fontSize);
    // A level without a song title goes by its folder's name.
    portalName->text = Plain(data.song().empty() ? level.key : data.song());
    portalArtist->text = Plain(data.artist());
    portalAuthor->text = JXString::Get("cls.worldAuthor", {{"[author]", White(Plain(data.author()))}});
    portalAuthor->object().SetActive(!data.author().empty());
    portalDescription->text = data.levelDesc().empty() ? "" : '"' + Plain(data.levelDesc()) + '"';
    portalStats->text = ResultsText(data.Hash());
    portalDifficulty->SetStars(data.difficulty());
    // The offset would otherwise carry over from the level shown before.
    details->SetOffset(Vec2(0));
}

void LevelDisplay::ShowLinks(const LibraryLevel& level) const {
    // The buttons of the previous level go first, and the container is hidden below if no new ones
    // take their place.
    artistMediaContainer->DestroyChildren();
    for (const LevelLibrary::ArtistLink& link : LevelLibrary::ParseLinks(level.data.artistLinks())) {
        ui::Button& button = look::IconButton(*artistMediaContainer, "globe");
        look::IconOf(button).sprite = Art::Get("CLS/MediaIcons/" + link.icon);
        // The address is copied into the handler, because the list of links is gone by the time
        // anyone clicks.
        button.clicked.Connect(button, [address = link.address] {
            printe("Attempting to open URL: {}", address);
            Application::OpenAddress(address);
            ui::ClearFocus();
        });
    }
    artistMediaContainer->SetActive(!artistMediaContainer->children().empty());
}

void LevelDisplay::ShowPicture(const LibraryLevel& level) {
    // The previous level's picture goes at once, and the particles run only if this level names
    // one to wait for.
    portalQuad->SetTexture(emptyTexture);
    const std::string& name = level.data.previewImage();
    portalTransitionParticle->emissionEnabled = !name.empty();
    if (name.empty()) return;
    // A name that leads out of the level's folder counts as missing: nothing there is read.
    const std::optional<fs::path> picture = level.FileNamed(name);
    // A picture already held needs no delay. Others wait, so that a selection that is left quickly
    // costs no read.
    if (picture && imgHolder().textures.contains(level.key)) return LoadTexture(*picture, level.key);
    // The path and key are copied, as the callback runs after this call has returned. A missing
    // file takes the same delay, and then only stops the particles.
    delayedTextureLoad_ =
        Tweens::After(*this, portalImageLoadDelay, [this, picture, named = level.folder / name, key = level.key] {
            if (picture) return LoadTexture(*picture, key);
            printe("file doesnt exist: {}", named.string());
            portalTransitionParticle->emissionEnabled = false;
        });
}

void LevelDisplay::LoadTexture(const fs::path& path, const std::string& levelKey) {
    // If no picture comes back, the portal keeps the empty texture set by ShowPicture().
    if (TexturePtr picture = imgHolder().AddTexture(levelKey, path, PICTURE_PIXELS)) portalQuad->SetTexture(picture);
    // The key just used becomes the newest, so the picture on show is never the one erased.
    if (const auto oldest = Remember(lastTexturesLoaded_, levelKey)) imgHolder().textures.erase(*oldest);
    portalTransitionParticle->emissionEnabled = false;
}

void LevelDisplay::StartPreview(const LibraryLevel& level) {
    const KORVAN::LevelData& data = level.data;
    const std::string& name = data.songFilename();
    // An MP3 file is too slow to decode for a glimpse.
    if (name.empty() || Strings::EndsWithIgnoringCase(name, ".mp3")) return;
    // Set before the task starts, because LoadSong() compares its path with this one. A missing
    // file leaves it empty.
    newSong_ = level.FileNamed(name);
    if (!newSong_) {
        Log::Warning("Couldn't load preview: {}", AudioManager::ExternalKey(name));
        return;
    }
    // The level's volume is in percent: 80 becomes 0.8.
    StartTask(LoadSong(*newSong_, static_cast<float>(data.previewSongStart()),
                       static_cast<float>(data.previewSongDuration()), static_cast<float>(data.volume()) / 100));
}

// Not cancelled when the selection moves on: the song is kept, for when the level is chosen again.
Task<> LevelDisplay::LoadSong(fs::path path, float start, float duration, float volume) {
    // The path is taken by value because newSong_ may change or be cleared while the load is
    // awaited.
    const std::string songKey = AudioManager::ExternalKey(path);
    auto load = audioManager().FindOrLoadAudioClipExternal(path, true);
    const AudioClipPtr clip = (co_await load).clip;
    if (!clip) {
        Log::Warning("Couldn't load preview: {}", songKey);
        co_return;
    }
    // The selection may have moved during the wait. Only the song that is still wanted is played.
    if (newSong_ == path) {
        previewSongPlayer->Play(clip, start, duration, volume);
    } else {
        printe("song was quickly changed!");
    }
    // Reached by songs that were played and by those that came too late, but not by failed loads,
    // which returned above.
    if (const auto oldest = Remember(lastSongsLoaded_, songKey)) audioManager().RemoveClip(*oldest);
}

void LevelDisplay::Animate(bool open, bool warn) {
    const float shown = open ? 1 : 0;
    // The tile and the card switch at once; only the looks take half a second. A closing portal
    // can't be entered while it fades.
    entranceTile->isLandable = open;
    levelInfoCanvasGroup->takesPointer = open;
    portalQuad->Fade(shown, CHANGE_SECONDS);

    // Ends the previous change, which would otherwise go on driving the same objects towards the
    // opposite state.
    animation_.Kill();
    const Sequence change =
        Sequence(*this)
            .Then(Tweens::Scale(*portalContainer, open ? 1 : CLOSED_PORTAL_SCALE, CHANGE_SECONDS)
                      .Eased(open ? Ease::OutBack : Ease::InOutSine))
            .With(Tweens::Fade(*levelInfoCanvasGroup, shown, CHANGE_SECONDS))
            .With(Tweens::To(*entranceIcon, entranceIcon->color.a, shown, CHANGE_SECONDS))
            .With(Tweens::MoveLocal(*portalSign, Tweens::Axis::Y, open ? 0 : RAISED_SIGN_Y, CHANGE_SECONDS)
                      .Eased(open ? Ease::OutSine : Ease::Linear));
    if (warn) {
        // The sign may still be partly visible from the level before, so it starts again from
        // nothing, tilted, before it pops in.
        seizureWarning->SetLocalScale(0);
        seizureWarning->SetLocalRotation(30);
        change.With(Tweens::Scale(*seizureWarning, 1, 1.0f / 3).Eased(Ease::OutBack))
            .With(Tweens::RotateLocal(*seizureWarning, -30, CHANGE_SECONDS).Eased(Ease::OutBack));
    } else {
        change.With(Tweens::Scale(*seizureWarning, 0, 0.25f).Eased(Ease::InBack));
    }
    animation_ = change;
}

}  // namespace twofold
