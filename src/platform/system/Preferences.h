// Small values of this machine, by key. They are read from the data folder on first use and reach the disk with
// Flush. A key that is absent or holds another kind of value gives the fallback. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace twofold::Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void Remove(std::string_view key);
void Clear();

// Writes the file, whole or not at all, if anything changed. A failure is logged, and the next call tries again.
void Flush();

// Forgets what is in memory, as a new process would.
void Reload();

}  // namespace twofold::Preferences
