// One level in memory: its path, its events and its six groups of settings.
//
// Values come from the file as they are. The metadata's limits bind only what is typed in the editor, so whoever plays
// a level must expect a tempo of 0, a billion repetitions, or an event on a floor that does not exist.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/model/LevelEvent.h"

namespace twofold::KORVAN {

class LevelData {
public:
    // One character for each floor after the first, each optionally followed by modifiers.
    std::string pathData;
    // In the order read or added, which need not be by floor.
    std::vector<LevelEvent> levelEvents;
    LevelEvent songSettings;
    LevelEvent levelSettings;
    LevelEvent trackSettings;
    LevelEvent backgroundSettings;
    LevelEvent cameraSettings;
    LevelEvent miscSettings;
    // Of the file it was read from; 0 when it never was.
    int version = 0;

    // Gives it the path and the settings of a new level. The events stay.
    void Setup();
    // Cheap: the two share each event's values until one changes them. The events keep their ids.
    LevelData Copy() const;

    // On failure, logs the file and the reason and leaves the level as it was.
    bool LoadLevel(const std::filesystem::path& levelPath);
    // On failure, throws JsonError and leaves the level as it was.
    void Decode(const JsonObject& dict);
    // The file's text, without the byte-order mark.
    std::string Encode() const;

    // Names the level in saved progress. Once asked for, it stays the same until another file is read.
    const std::string& Hash() const;
    // "Artist - Song", with and without rich-text tags.
    std::string fullCaptionTagged() const;
    std::string fullCaption() const;

    // In the order of EditorConstants::settingsTypes.
    std::array<LevelEvent*, 6> settings();
    // An event or a group of settings; null when the level no longer has it. Good until `levelEvents` changes.
    LevelEvent* FindEvent(LevelEvent::Id id);

    const std::string& songFilename() const;
    float bpm() const;
    int volume() const;  // percent
    int pitch() const;   // percent
    int offset() const;  // milliseconds
    HitSound hitsound() const;
    int hitsoundVolume() const;  // percent
    int countdownTicks() const;
    void setSongFilename(std::string file);

    const std::string& author() const;
    const std::string& artist() const;
    const std::string& song() const;
    const std::string& previewImage() const;
    std::string previewIcon() const;
    Color previewIconColor() const;
    int previewSongStart() const;     // seconds
    int previewSongDuration() const;  // seconds
    bool seizureWarning() const;
    const std::string& levelDesc() const;
    const std::string& levelTags() const;
    const std::string& artistPermission() const;
    const std::string& artistLinks() const;
    int difficulty() const;
    bool separateCountdownTime() const;
    void setPreviewImage(std::string file);
    void setPreviewIcon(std::string file);
    void setArtistPermission(std::string file);

    TrackColorType trackColorType() const;
    Color trackColor() const;
    Color secondaryTrackColor() const;
    float trackColorAnimDuration() const;
    TrackColorPulse trackColorPulse() const;
    int trackPulseLength() const;
    TrackStyle trackStyle() const;
    TrackAnimationType trackAnimation() const;
    TrackAnimationType2 trackDisappearAnimation() const;
    float trackBeatsAhead() const;
    float trackBeatsBehind() const;

    Color backgroundColor() const;
    const std::string& bgImage() const;
    Color bgImageColor() const;
    Vec2 bgParallax() const;  // 1 moves with the camera
    bool bgTiling() const;
    bool bgFitScreen() const;
    bool bgLooping() const;
    bool bgLockRot() const;
    float unscaledSize() const;  // 1 is the picture's own size
    void setBgImage(std::string file);

    CamMovementType camRelativeTo() const;
    Vec2 camPosition() const;   // tiles
    float camRotation() const;  // degrees
    int camZoom() const;        // percent

    const std::string& bgVideo() const;
    bool floorIconOutlines() const;
    bool stickToFloors() const;
    Ease planetEase() const;
    int planetEaseParts() const;
    void setBgVideo(std::string file);

private:
    mutable std::string hash_;
};

// The caption of the level in a file; none when the file holds no level. Throws FileError when it cannot be read.
std::optional<std::string> GetCustomLevelName(const std::filesystem::path& path);

}  // namespace twofold::KORVAN
