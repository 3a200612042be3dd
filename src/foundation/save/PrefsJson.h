// The save store: one dictionary, kept in the JSON file "data.sav". The game uses it through Persistence.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Json.h"

namespace twofold::PrefsJson {

inline JsonObject dict;

std::filesystem::path GetSavefilePath();
bool SavefileExists();
// A quick test for a file that was cut short or overwritten; logs what is wrong.
bool ValidateJson(std::string_view json);

// False leaves the dictionary as it was. A file that cannot be loaded is kept under another name beside it.
bool Load();
// Replaces the file whole. A failure is logged and leaves the old file.
void Save();
// Flushing the file to the disk can take a busy disk a good part of a second, and the frame that wins a level saves.
// So the game writes the file on a thread of its own, one save after the other; tools and tests, which read the file
// at once, write it in the same call. Loading waits for a save still being written, and so must the end of the game.
void WriteInBackground(bool inBackground);
void FinishWriting();
// The reason why saving failed, for the player: once when saves start to fail, then nothing until one has worked and
// another failed. The writer's thread reports and the game's thread takes it, so the game can ask every frame.
std::optional<std::string> TakeNewFailure();

// An absent key gives the fallback. So does a value of the wrong kind, with a warning.
float GetFloat(std::string_view key, float fallback = 0);
int GetInt(std::string_view key, int fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
std::string GetString(std::string_view key, std::string_view fallback = {});
JsonArray GetList(std::string_view key);

// Warns that the key's value cannot be used; once, since some keys are read every frame.
void WarnOfBadValue(std::string_view key);

// All but SetList are mirrored in the machine's preferences. None writes the file.
void SetFloat(std::string_view key, float value);
void SetInt(std::string_view key, int value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);
void SetList(std::string_view key, JsonArray values);

}  // namespace twofold::PrefsJson
