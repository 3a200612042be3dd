// The fixed facts of the level file: its version, the kinds of event and the keys that the model reads.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "levels/model/LevelEnums.h"

namespace twofold::KORVAN::EditorConstants {

// A level keeps the number of the file it was read from in LevelData::version, which can differ
// from this one.
inline constexpr int korvanFileVersion = 2;

// A floor carries each of these at most once.
inline constexpr std::array soloTypes{
    LevelEventType::SetSpeed,
    LevelEventType::Twirl,
    LevelEventType::Checkpoint,
    LevelEventType::SetHitsound,
    LevelEventType::ChangeTrack,
    LevelEventType::ColorTrack,
    LevelEventType::AnimateTrack,
    LevelEventType::RepeatEvents,
    LevelEventType::SetPlanetRotation,
    LevelEventType::PositionTrack,
    LevelEventType::SetConditionalEvents,
};

// The order is a contract with LevelData::settings(): Setup pairs the two lists by index, so index
// 2 joins TrackSettings to `trackSettings`. Reordering one list alone would give a group the
// metadata and keys of another.
inline constexpr std::array settingsTypes{
    LevelEventType::SongSettings,       LevelEventType::LevelSettings,  LevelEventType::TrackSettings,
    LevelEventType::BackgroundSettings, LevelEventType::CameraSettings, LevelEventType::MiscSettings,
};

// A plain search through the list, usable at compile time. A type outside it, such as MoveTrack,
// gives false, so a floor may carry several of those.
constexpr bool IsSoloType(LevelEventType type) {
    return std::ranges::find(soloTypes, type) != soloTypes.end();
}

// True for the types whose values live in the level's groups of settings and not in its list of
// events.
constexpr bool IsSettingsType(LevelEventType type) {
    return std::ranges::find(settingsTypes, type) != settingsTypes.end();
}

// LevelEvent takes its type from this member unless the caller names the type. Groups of settings
// are written without it, so they need the caller's name when read back.
inline constexpr std::string_view key_eventType = "eventType";
// Left out on writing when the event has no floor. For an event of unknown type, the number is
// read from and changed in the preserved members.
inline constexpr std::string_view key_floor = "floor";
inline constexpr std::string_view key_pathData = "pathData";
inline constexpr std::string_view key_settings = "settings";
inline constexpr std::string_view key_actions = "actions";
inline constexpr std::string_view key_version = "version";

// The keys from here on must equal the property names in the metadata, because entries are stored
// under those names. A getter that asks for a name no entry has throws std::out_of_range.
inline constexpr std::string_view key_author = "author";
inline constexpr std::string_view key_song = "song";
inline constexpr std::string_view key_artist = "artist";
inline constexpr std::string_view key_previewImage = "previewImage";
// LevelData asks whether this one is present before reading it, so a group without it gives an
// empty name.
inline constexpr std::string_view key_previewIcon = "previewIcon";
inline constexpr std::string_view key_previewIconColor = "previewIconColor";
inline constexpr std::string_view key_previewSongStart = "previewSongStart";
inline constexpr std::string_view key_previewSongDuration = "previewSongDuration";
inline constexpr std::string_view key_seizureWarning = "seizureWarning";
inline constexpr std::string_view key_levelDesc = "levelDesc";
inline constexpr std::string_view key_levelTags = "levelTags";
inline constexpr std::string_view key_artistPermission = "artistPermission";
inline constexpr std::string_view key_artistLinks = "artistLinks";
// Also optional for LevelData: a group without it counts as difficulty 0.
inline constexpr std::string_view key_difficulty = "difficulty";
inline constexpr std::string_view key_separateCountdownTime = "separateCountdownTime";

inline constexpr std::string_view key_songFilename = "songFilename";
inline constexpr std::string_view key_bpm = "bpm";
inline constexpr std::string_view key_volume = "volume";
inline constexpr std::string_view key_pitch = "pitch";
inline constexpr std::string_view key_offset = "offset";
inline constexpr std::string_view key_hitsound = "hitsound";
inline constexpr std::string_view key_hitsoundVolume = "hitsoundVolume";
inline constexpr std::string_view key_countdownTicks = "countdownTicks";

inline constexpr std::string_view key_trackColorType = "trackColorType";
// Colours are stored as text and turned into a Color on each reading.
inline constexpr std::string_view key_trackColor = "trackColor";
inline constexpr std::string_view key_secondaryTrackColor = "secondaryTrackColor";
inline constexpr std::string_view key_trackColorAnimDuration = "trackColorAnimDuration";
inline constexpr std::string_view key_trackColorPulse = "trackColorPulse";
inline constexpr std::string_view key_trackPulseLength = "trackPulseLength";
inline constexpr std::string_view key_trackStyle = "trackStyle";
inline constexpr std::string_view key_trackAnimation = "trackAnimation";
inline constexpr std::string_view key_trackDisappearAnimation = "trackDisappearAnimation";
// The word in the file lacks the "track" of the constant's name, and so does the next one. The
// file's word is the one that must match.
inline constexpr std::string_view key_trackBeatsAhead = "beatsAhead";
inline constexpr std::string_view key_trackBeatsBehind = "beatsBehind";

inline constexpr std::string_view key_backgroundColor = "backgroundColor";
inline constexpr std::string_view key_bgImage = "bgImage";
inline constexpr std::string_view key_bgImageColor = "bgImageColor";
// A vector in percent: LevelData turns 50, 20 into 0.5, 0.2.
inline constexpr std::string_view key_parallax = "parallax";
// One choice from BgDisplayMode, from which LevelData answers both whether to tile and whether to
// fit the screen.
inline constexpr std::string_view key_bgDisplayMode = "bgDisplayMode";
inline constexpr std::string_view key_loopBG = "loopBG";
// Here too the file's word is shorter than the constant's name.
inline constexpr std::string_view key_bgLockRot = "lockRot";
inline constexpr std::string_view key_unscaledSize = "unscaledSize";

// The camera's words are general ones such as "position". They cannot clash with other groups,
// because each group looks only through its own entries.
inline constexpr std::string_view key_camRelativeTo = "relativeTo";
inline constexpr std::string_view key_camPosition = "position";
inline constexpr std::string_view key_camRotation = "rotation";
inline constexpr std::string_view key_camZoom = "zoom";

inline constexpr std::string_view key_bgVideo = "bgVideo";
inline constexpr std::string_view key_floorIconOutlines = "floorIconOutlines";
inline constexpr std::string_view key_stickToFloors = "stickToFloors";
inline constexpr std::string_view key_planetEase = "planetEase";
inline constexpr std::string_view key_planetEaseParts = "planetEaseParts";

}  // namespace twofold::KORVAN::EditorConstants
