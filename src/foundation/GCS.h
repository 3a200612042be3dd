// State and constants that last for the whole process. Nothing here is saved.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold::GCS {

// Where the player is and has been. An empty name means none.
inline std::string worldEntrance;
inline std::string sceneToLoad;
inline std::string previousScene;
inline int lastLevelPlayed = 0;
inline int maxLevel = 0;
inline int maxCalibrationRank = 0;
inline bool hasVisitedCalibration = false;

// Checkpoints, as floor numbers.
inline int checkpointNum = 0;
inline int customInternalUseCheckpoint = 0;
inline bool usingCheckpoints = true;

// Modes of play.
inline bool perfectOnlyMode = false;
inline bool speedTrialMode = false;
inline float currentSpeedRun = 1;
inline float nextSpeedRun = 1;
inline bool typingMode = false;
inline bool practiceMode = false;
inline bool transMode = false;
inline bool DisableAllZooming = true;
inline bool turnOnBenchmarkMode = false;
inline constexpr float multiplierIncrement = 0.1f;
inline constexpr float minSpeedrunSpeed = 0.5f;
inline constexpr bool RandomValuesEnabled = false;

// The level files being played, in order; unset outside custom play.
inline std::optional<std::vector<std::filesystem::path>> customLevelPaths;
inline int customLevelIndex = 0;
// The editor scene plays those files rather than editing.
inline bool standaloneLevelMode = false;

// Builds. `qp` is the special presentation.
inline bool lofiVersion = false;
inline bool webVersion = false;
inline bool webGL = false;
inline bool webHasSetResolution = false;
inline bool qp = false;

// Debug and exhibition switches.
inline bool d_vibrate = true;
inline bool d_bars = true;
inline bool d_calibration = true;
inline bool d_flash = true;
inline bool d_hitsounds = true;
inline bool d_skiptolevel = true;
inline bool d_loop = true;
inline bool d_attractmode = true;
inline bool d_backgrounds = true;
inline bool d_checkpoints = true;
inline bool streamMP3Loading = true;
inline bool playHitSounds = true;
inline bool playCountdownHatsAndCymbal = true;
inline bool d_dontShowTitles = false;
inline bool d_recording = false;
inline bool d_forceGoldPlanets = false;
inline bool d_stationary = false;
inline bool d_freeroam = false;
inline bool d_kong = false;
inline bool d_newgrounds = false;
inline bool d_booth = false;
inline bool d_drumcontroller = false;
inline bool d_boothDisablePossibleMessUpButtons = false;
inline bool d_judges = false;
inline bool d_chinese = false;
inline bool d_oldConductor = false;
inline bool d_webglConductor = false;
inline bool d_customhitmargins = false;
inline bool d_customlevel = false;
inline bool d_candie = false;

// Hit windows in degrees to either side of the next floor, and the least time that each lasts however fast the song.
inline float HITMARGIN_COUNTED = 60;
inline constexpr float HITMARGIN_PERFECT = 45;
inline constexpr float HITMARGIN_PURE = 30;
inline constexpr float HITMARGIN_MINIMUM_SECONDS = 0.04f;
inline constexpr float HITMARGIN_PERFECT_MINIMUM_SECONDS = 0.03f;
inline constexpr float HITMARGIN_PURE_MINIMUM_SECONDS = 0.02f;
inline constexpr float HITMARGIN_ABSOLUTE_MINIMUM_SECONDS = 0.025f;
inline constexpr float HITMARGIN_MINIMUM_SECONDS_MOBILE = 0.09f;
inline constexpr float HITMARGIN_PERFECT_MINIMUM_SECONDS_MOBILE = 0.07f;
inline constexpr float HITMARGIN_PURE_MINIMUM_SECONDS_MOBILE = 0.05f;

// Follows the file name of a level's own sound in the clip cache.
inline constexpr std::string_view ExternalSoundSuffix = "*external";

// File extensions: lower case, without the dot.
inline constexpr std::string_view OggVorbisFileExtension = "ogg";
inline constexpr std::string_view MP3FileExtension = "mp3";
inline constexpr std::string_view WavFileExtension = "wav";
inline constexpr std::string_view AiffFileExtension = "aiff";
inline constexpr std::string_view AifFileExtension = "aif";
inline constexpr std::string_view JPEGFileExtension = "jpeg";
inline constexpr std::string_view JPGFileExtension = "jpg";
inline constexpr std::string_view PNGFileExtension = "png";
inline constexpr std::string_view GIFFileExtension = "gif";
inline constexpr std::string_view MP4FileExtension = "mp4";
inline constexpr std::string_view AVIFileExtension = "avi";
inline constexpr std::string_view MOVFileExtension = "mov";
inline constexpr std::string_view WMVFileExtension = "wmv";
inline constexpr std::string_view FLVFileExtension = "flv";
inline constexpr std::string_view zipExtension = "zip";
inline constexpr std::string_view levelExtension = "korvan";
inline constexpr std::string_view levelZipExtension = "korvanzip";

inline constexpr std::array SupportedAudioFiles{MP3FileExtension, WavFileExtension, OggVorbisFileExtension,
                                                AiffFileExtension, AifFileExtension};
inline constexpr std::array SupportedImageFiles{JPEGFileExtension, JPGFileExtension, PNGFileExtension,
                                                GIFFileExtension};
inline constexpr std::array SupportedVideoFiles{MP4FileExtension, AVIFileExtension, MOVFileExtension, WMVFileExtension,
                                                FLVFileExtension};
inline constexpr std::array levelZipExtensions{levelZipExtension, zipExtension};

}  // namespace twofold::GCS
