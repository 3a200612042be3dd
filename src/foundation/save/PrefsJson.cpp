#include "foundation/save/PrefsJson.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "foundation/Diagnostics.h"
#include "foundation/save/JXFile.h"
#include "foundation/util/JXUtils.h"
#include "platform/system/BackgroundJob.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/Utf8.h"

namespace twofold::PrefsJson {
namespace {

constexpr std::size_t SHORTEST_SAVE = 10;

// Set while a file that could not be loaded has no copy yet; nothing may replace it then.
bool awaitsRescue = false;

// What the player is to hear of saving: the first failure of a run of them. A save that works ends the run, and makes
// a failure that was not taken yet old news, since the progress is then on the disk.
class FailureNews {
public:
    void Succeeded() {
        const std::scoped_lock lock(mutex_);
        failing_ = false;
        untold_.reset();
    }

    void Failed(std::string_view reason) {
        const std::scoped_lock lock(mutex_);
        if (!std::exchange(failing_, true)) untold_ = std::string(reason);
    }

    std::optional<std::string> Take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(untold_, std::nullopt);
    }

private:
    std::mutex mutex_;
    bool failing_ = false;
    std::optional<std::string> untold_;
};

FailureNews failureNews;

struct Writing {
    std::filesystem::path path;
    std::string text;
};

// One thread writes at a time, so that an older save never lands after a newer one. Saves made meanwhile wait for
// nothing: the newest of them is written next, and the others are passed over.
bool writeInBackground = false;
std::mutex waitingMutex;
std::optional<Writing> waiting;
bool writerBusy = false;
std::optional<BackgroundWork> writer;

void Write(const Writing& writing) {
    try {
        JXFile::WriteAllText(writing.path, writing.text);
        failureNews.Succeeded();
    } catch (const std::exception& failure) {
        Log::Error("PrefsJson: {}", failure.what());
        const auto* fileError = dynamic_cast<const FileError*>(&failure);
        failureNews.Failed(fileError ? fileError->reason() : failure.what());
    }
}

void WriteWhatWaits() {
    for (;;) {
        Writing next;
        {
            const std::scoped_lock lock(waitingMutex);
            if (!waiting) {
                writerBusy = false;
                return;
            }
            next = std::move(*std::exchange(waiting, std::nullopt));
        }
        Write(next);
    }
}

std::optional<JsonObject> ReadSavefile() {
    try {
        const std::string text = JXFile::ReadAllText(GetSavefilePath());
        if (!ValidateJson(text)) return std::nullopt;
        Json parsed = Json::Parse(text);
        if (parsed.isObject()) return std::move(parsed.AsObject());
    } catch (const std::runtime_error& failure) {
        Log::Error("PrefsJson: {}", failure.what());
    }
    printem(fmt::format("Deserializing save in path {} is null.", GetSavefilePath().string()));
    return std::nullopt;
}

// Keeps the damaged file aside. Until it can, nothing may replace it; the answer is then why it cannot.
std::string RescueSavefile() {
    const std::filesystem::path path = GetSavefilePath();
    const std::filesystem::path aside = JXUtils::GetAvailableDirectoryName(path.string() + ".damaged");
    std::error_code error;
    // A file that cannot even be opened can still be moved.
    if (!std::filesystem::copy_file(path, aside, error)) std::filesystem::rename(path, aside, error);
    awaitsRescue = error && SavefileExists();
    if (awaitsRescue) {
        Log::Error("PrefsJson: cannot keep the damaged save as {}: {}", aside.string(), error.message());
        return error.message();
    }
    Log::Warning("PrefsJson: the save could not be loaded; it is kept as {}", aside.string());
    return {};
}

template <typename T, typename Read>
T Get(std::string_view key, T fallback, Read read) {
    const Json* stored = dict.Find(key);
    if (!stored) return fallback;
    try {
        return std::invoke(read, *stored);
    } catch (const JsonError&) {
        WarnOfBadValue(key);
        return fallback;
    }
}

}  // namespace

std::filesystem::path GetSavefilePath() {
    return Folders::Data() / "data.sav";
}

bool SavefileExists() {
    FinishWriting();
    return JXFile::Exists(GetSavefilePath());
}

bool ValidateJson(std::string_view json) {
    if (Utf8::Length(json) < SHORTEST_SAVE) {
        Log::Error("PrefsJson: encoded JSON is way too short, seems corrupted: {}", json);
        return false;
    }
    if (Utf8::Prefix(json, 3).find('{') == std::string_view::npos) {
        Log::Error("PrefsJson: doesn't start with {{");
        return false;
    }
    return true;
}

bool Load() {
    if (!SavefileExists()) return false;
    std::optional<JsonObject> loaded = ReadSavefile();
    if (!loaded) {
        RescueSavefile();
        return false;
    }
    dict = std::move(*loaded);
    printem("JSON deserialized successfully.");
    return true;
}

void Save() {
    if (dict.empty()) return Log::Error("PrefsJson: 'dict' is empty");
    std::string text = Json(dict).ToText(Json::Layout::MemberPerLine);
    if (!ValidateJson(text)) return;
    // The damaged file is not written over until it has a copy, so until then each save fails.
    if (awaitsRescue) {
        const std::string reason = RescueSavefile();
        if (awaitsRescue) return failureNews.Failed(reason);
    }

    if (!writeInBackground) return Write({GetSavefilePath(), std::move(text)});
    {
        const std::scoped_lock lock(waitingMutex);
        waiting = Writing{GetSavefilePath(), std::move(text)};
        if (std::exchange(writerBusy, true)) return;
    }
    writer.emplace([](const std::stop_token&) { WriteWhatWaits(); });
}

void WriteInBackground(bool inBackground) {
    FinishWriting();
    writeInBackground = inBackground;
}

void FinishWriting() {
    if (!writer) return;
    BackgroundWork work = std::move(*writer);
    writer.reset();
    work.Finish();
}

std::optional<std::string> TakeNewFailure() {
    return failureNews.Take();
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, &Json::ToFloat);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &Json::AsInt);
}

bool GetBool(std::string_view key, bool fallback) {
    return Get(key, fallback, &Json::AsBool);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &Json::AsString);
}

JsonArray GetList(std::string_view key) {
    return Get(key, JsonArray(), [](const Json& stored) { return stored.AsArray(); });
}

void WarnOfBadValue(std::string_view key) {
    static std::set<std::string, std::less<>> warned;
    if (warned.emplace(key).second)
        Log::Warning("PrefsJson: the saved value of '{}' is unusable; using the default", key);
}

void SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    dict.Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    dict.Set(key, value);
}

void SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    dict.Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    dict.Set(key, value);
}

void SetList(std::string_view key, JsonArray values) {
    dict.Set(key, std::move(values));
}

}  // namespace twofold::PrefsJson
