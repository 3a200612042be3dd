/*
 * Gives typed access to a level's settings, which are held as key and value pairs in six
 * LevelEvents. Setup fills those groups with defaults, and the getters and setters then pass a
 * fixed key to the right group. A getter throws when its key is absent, apart from previewIcon and
 * difficulty, which look first. Copies share values until a setter changes them, while the hash is
 * worked out on demand and kept.
 */
#include "levels/model/LevelData.h"

#include "foundation/util/JXUtils.h"
#include "foundation/util/MD5Hash.h"
#include "levels/model/EditorConstants.h"
#include "levels/model/LevelEventInfo.h"

namespace twofold::KORVAN {

using namespace EditorConstants;

void LevelData::Setup() {
    // Ten characters make eleven floors, since the first floor has none.
    pathData = "RRRRRRRRRR";
    const auto groups = settings();
    // The metadata is handed over explicitly because the LevelEvent constructor would otherwise
    // look in levelEventsInfo, where ordinary events are described. The groups and settingsTypes
    // must have the same order and length.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        *groups[i] = LevelEvent(0, settingsTypes[i], &GCS::settingsInfo[EnumName(settingsTypes[i])]);
    }
}

LevelData LevelData::Copy() const {
    LevelData copy = *this;
    // The copy may be given another artist or song, so it works out its own hash when first asked.
    // The original keeps the one it has.
    copy.hash_.clear();
    return copy;
}

const std::string& LevelData::Hash() const {
    // The hash is kept after the first call, so later edits to these three texts do not change it.
    // Their order is part of the result: joining them differently would give a level another name,
    // and progress saved under the old one would no longer be found.
    if (hash_.empty()) hash_ = MD5Hash::GetHash(author() + artist() + song());
    return hash_;
}

std::string LevelData::fullCaptionTagged() const {
    // Without an artist the caption is the song alone, and without a song it is empty even when
    // the artist is known. "A" and "B" give "A - B".
    return song().empty() || artist().empty() ? song() : artist() + " - " + song();
}

std::string LevelData::fullCaption() const {
    // Tags are removed after joining, so both names are cleaned in one pass.
    return JXUtils::RemoveRichTags(fullCaptionTagged());
}

std::array<LevelEvent*, 6> LevelData::settings() {
    // The pointers lead into this very object, so they must not outlive it, and a copied level
    // needs its own call.
    return {&songSettings, &levelSettings, &trackSettings, &backgroundSettings, &cameraSettings, &miscSettings};
}

LevelEvent* LevelData::FindEvent(LevelEvent::Id id) {
    // The groups have ids of their own, so one id is enough to find either a group or an event.
    // Since LevelData::Copy keeps ids, an id taken from one level also finds its counterpart in
    // the copy.
    for (LevelEvent* group : settings()) {
        if (group->id() == id) return group;
    }
    const auto event = std::ranges::find(levelEvents, id, &LevelEvent::id);
    return event == levelEvents.end() ? nullptr : &*event;
}

// The reference leads into the group's stored text. Setting the group or decoding it again can
// change or free that text, so copy it first if it must last.
const std::string& LevelData::songFilename() const {
    return songSettings.GetString(key_songFilename);
}

void LevelData::setSongFilename(std::string file) {
    // The group rejects a value of another kind, so text can only replace text here.
    songSettings.Set(key_songFilename, std::move(file));
}

float LevelData::bpm() const {
    // A tempo held as a whole number is accepted too: 120 gives 120.0.
    return songSettings.GetFloat(key_bpm);
}

int LevelData::volume() const {
    return songSettings.GetInt(key_volume);
}

int LevelData::pitch() const {
    return songSettings.GetInt(key_pitch);
}

int LevelData::offset() const {
    return songSettings.GetInt(key_offset);
}

HitSound LevelData::hitsound() const {
    return songSettings.GetEnum<HitSound>(key_hitsound);
}

int LevelData::hitsoundVolume() const {
    return songSettings.GetInt(key_hitsoundVolume);
}

int LevelData::countdownTicks() const {
    return songSettings.GetInt(key_countdownTicks);
}

const std::string& LevelData::author() const {
    return levelSettings.GetString(key_author);
}

const std::string& LevelData::artist() const {
    return levelSettings.GetString(key_artist);
}

const std::string& LevelData::song() const {
    return levelSettings.GetString(key_song);
}

const std::string& LevelData::previewImage() const {
    return levelSettings.GetString(key_previewImage);
}

void LevelData::setPreviewImage(std::string file) {
    levelSettings.Set(key_previewImage, std::move(file));
}

std::string LevelData::previewIcon() const {
    // Returned by value, unlike the other texts, because the empty fallback is a temporary that a
    // reference could not outlive.
    return levelSettings.Has(key_previewIcon) ? levelSettings.GetString(key_previewIcon) : "";
}

void LevelData::setPreviewIcon(std::string file) {
    levelSettings.Set(key_previewIcon, std::move(file));
}

Color LevelData::previewIconColor() const {
    // Text that is no valid colour gives the default from the metadata instead of an error. The
    // other colours behave alike.
    return levelSettings.GetColor(key_previewIconColor);
}

int LevelData::previewSongStart() const {
    return levelSettings.GetInt(key_previewSongStart);
}

int LevelData::previewSongDuration() const {
    return levelSettings.GetInt(key_previewSongDuration);
}

bool LevelData::seizureWarning() const {
    // Accepts a plain true or false as well as Enabled or Disabled, as the other flags read with
    // GetBool do.
    return levelSettings.GetBool(key_seizureWarning);
}

const std::string& LevelData::levelDesc() const {
    return levelSettings.GetString(key_levelDesc);
}

const std::string& LevelData::levelTags() const {
    return levelSettings.GetString(key_levelTags);
}

const std::string& LevelData::artistPermission() const {
    return levelSettings.GetString(key_artistPermission);
}

void LevelData::setArtistPermission(std::string file) {
    levelSettings.Set(key_artistPermission, std::move(file));
}

const std::string& LevelData::artistLinks() const {
    return levelSettings.GetString(key_artistLinks);
}

int LevelData::difficulty() const {
    // A group without the key gives 0, so callers cannot tell that from a stated 0.
    return levelSettings.Has(key_difficulty) ? levelSettings.GetInt(key_difficulty) : 0;
}

bool LevelData::separateCountdownTime() const {
    return levelSettings.GetBool(key_separateCountdownTime);
}

TrackColorType LevelData::trackColorType() const {
    // The stored choice must belong to this very enum; one from another enum throws, even if its
    // number would fit.
    return trackSettings.GetEnum<TrackColorType>(key_trackColorType);
}

Color LevelData::trackColor() const {
    return trackSettings.GetColor(key_trackColor);
}

Color LevelData::secondaryTrackColor() const {
    return trackSettings.GetColor(key_secondaryTrackColor);
}

float LevelData::trackColorAnimDuration() const {
    return trackSettings.GetFloat(key_trackColorAnimDuration);
}

TrackColorPulse LevelData::trackColorPulse() const {
    return trackSettings.GetEnum<TrackColorPulse>(key_trackColorPulse);
}

int LevelData::trackPulseLength() const {
    return trackSettings.GetInt(key_trackPulseLength);
}

TrackStyle LevelData::trackStyle() const {
    return trackSettings.GetEnum<TrackStyle>(key_trackStyle);
}

TrackAnimationType LevelData::trackAnimation() const {
    return trackSettings.GetEnum<TrackAnimationType>(key_trackAnimation);
}

TrackAnimationType2 LevelData::trackDisappearAnimation() const {
    return trackSettings.GetEnum<TrackAnimationType2>(key_trackDisappearAnimation);
}

float LevelData::trackBeatsAhead() const {
    return trackSettings.GetFloat(key_trackBeatsAhead);
}

float LevelData::trackBeatsBehind() const {
    return trackSettings.GetFloat(key_trackBeatsBehind);
}

Color LevelData::backgroundColor() const {
    return backgroundSettings.GetColor(key_backgroundColor);
}

const std::string& LevelData::bgImage() const {
    return backgroundSettings.GetString(key_bgImage);
}

void LevelData::setBgImage(std::string file) {
    backgroundSettings.Set(key_bgImage, std::move(file));
}

Color LevelData::bgImageColor() const {
    return backgroundSettings.GetColor(key_bgImageColor);
}

Vec2 LevelData::bgParallax() const {
    // The vector is rounded to one decimal before the division, so 33.37 becomes 33.4 and then
    // 0.334.
    return backgroundSettings.GetVector2(key_parallax) / 100.0f;
}

bool LevelData::bgTiling() const {
    // Tiled makes this and bgFitScreen both true, FitToScreen makes only the other true, and
    // Unscaled makes neither true.
    return backgroundSettings.GetEnum<BgDisplayMode>(key_bgDisplayMode) == BgDisplayMode::Tiled;
}

bool LevelData::bgFitScreen() const {
    return backgroundSettings.GetEnum<BgDisplayMode>(key_bgDisplayMode) != BgDisplayMode::Unscaled;
}

bool LevelData::bgLooping() const {
    return backgroundSettings.GetBool(key_loopBG);
}

bool LevelData::bgLockRot() const {
    return backgroundSettings.GetBool(key_bgLockRot);
}

float LevelData::unscaledSize() const {
    // Stored in percent: 150 gives 1.5.
    return backgroundSettings.GetFloat(key_unscaledSize) / 100;
}

CamMovementType LevelData::camRelativeTo() const {
    return cameraSettings.GetEnum<CamMovementType>(key_camRelativeTo);
}

Vec2 LevelData::camPosition() const {
    // Comes rounded to one decimal, as vectors read through GetVector2 do.
    return cameraSettings.GetVector2(key_camPosition);
}

float LevelData::camRotation() const {
    return cameraSettings.GetFloat(key_camRotation);
}

int LevelData::camZoom() const {
    // The stored value must be a whole number, because GetInt does not convert a float but throws.
    return cameraSettings.GetInt(key_camZoom);
}

const std::string& LevelData::bgVideo() const {
    return miscSettings.GetString(key_bgVideo);
}

void LevelData::setBgVideo(std::string file) {
    miscSettings.Set(key_bgVideo, std::move(file));
}

bool LevelData::floorIconOutlines() const {
    return miscSettings.GetBool(key_floorIconOutlines);
}

bool LevelData::stickToFloors() const {
    return miscSettings.GetBool(key_stickToFloors);
}

Ease LevelData::planetEase() const {
    return miscSettings.GetEnum<Ease>(key_planetEase);
}

int LevelData::planetEaseParts() const {
    return miscSettings.GetInt(key_planetEaseParts);
}

}  // namespace twofold::KORVAN
