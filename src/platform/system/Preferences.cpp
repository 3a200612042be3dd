/*
 * Keeps the preferences as one JSON object in memory, read from the file when first needed.
 * Getters and setters work on that object alone; setters raise a flag when something changes, and
 * Flush writes the whole object only when the flag is up.
 */
#include "platform/system/Preferences.h"

#include <optional>

#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace twofold::Preferences {
namespace {

// Empty until the first access, which is not the same as holding no preferences.
std::optional<JsonObject> loadedValues;
bool changed = false;

std::filesystem::path FilePath() {
    return Folders::Data() / "preferences.json";
}

JsonObject ReadValues() {
    if (!Files::Exists(FilePath())) return {};
    try {
        return Json::Parse(Files::ReadText(FilePath())).AsObject();
    } catch (const std::runtime_error& error) {
        // The unreadable file stays on disk until a change is flushed over it.
        Log::Warning("The preferences are unreadable and start afresh: {}", error.what());
        return {};
    }
}

JsonObject& Values() {
    if (!loadedValues) loadedValues = ReadValues();
    return *loadedValues;
}

void Set(std::string_view key, Json value) {
    const Json* old = Values().Find(key);
    // Setting an equal value leaves the flag alone, so that Flush has nothing to write.
    if (old && *old == value) return;
    Values().Set(key, std::move(value));
    changed = true;
}

}  // namespace

bool Has(std::string_view key) {
    return Values().Contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Values().Find(key);
    return value && value->isInt() ? value->AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Values().Find(key);
    return value && value->isNumber() ? static_cast<float>(value->AsNumber()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Values().Find(key);
    return value && value->isString() ? value->AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // As a double it is written with every digit, and so comes back exactly.
    Set(key, static_cast<double>(value));
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Remove(std::string_view key) {
    // Must come before the removal, after which the key would no longer be found.
    changed |= Has(key);
    Values().Remove(key);
}

void Clear() {
    // Puts an empty object in place without reading the file first.
    loadedValues.emplace();
    changed = true;
}

void Flush() {
    if (!changed) return;
    try {
        Files::Write(FilePath(), Json(Values()).ToText(Json::Layout::MemberPerLine) + '\n');
        // Reached only when the write did not throw, so a failed change stays pending.
        changed = false;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void Reload() {
    // Changes that were not flushed are lost; the next access reads the file again.
    loadedValues.reset();
    changed = false;
}

}  // namespace twofold::Preferences
